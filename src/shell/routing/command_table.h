#pragma once

#include <functional>
#include <type_traits>

#include "platform/message.h"
#include "shell/frame.h"

// What each command does, and what must hold before it may.

// A command whose rule is not met ends quietly, but for the questions and messages of the gate and the locks.
enum CommandRule : unsigned {
    kOnlyDocument = 0,
    kWithoutDocument = 1 << 0,  // every other command needs a document window
    kNotInDesign = 1 << 1,
    kNotInFormEdit = 1 << 2,
    kChangesFile = 1 << 3,     // never on a read-only file
    kLocksDocument = 1 << 4,   // in a shared file, this station must get the document's lock
    kNeedsFileAlone = 1 << 5,  // a shared file is open exclusively while it runs
    kPassesGate = 1 << 6,      // the user is first asked to save any changes
    kShowsHourglass = 1 << 7,
    kKeepsRetrieveBar = 1 << 8,  // every other command closes the bar
    kSpells = 1 << 9,            // greyed once the spelling library has been found wanting
};

// A routine that takes the command's message, the owner for its dialog, or nothing. Its result, if it has one, answers
// whoever sent the command.
class CommandAction {
  public:
    template <class Routine>
    CommandAction(Routine routine)
        : run_([routine](const Message& message) {
              if constexpr (std::is_invocable_v<Routine, const Message&>) return Call(routine, message);
              else if constexpr (std::is_invocable_v<Routine, Window>) return Call(routine, hwndFrame);
              else return Call(routine);
          }) {}

    Result operator()(const Message& message) const { return run_(message); }

  private:
    template <class Routine, class... Argument>
    static Result Call(Routine routine, const Argument&... argument) {
        if constexpr (std::is_void_v<decltype(routine(argument...))>) {
            routine(argument...);
            return 0;
        } else {
            return routine(argument...);
        }
    }

    std::function<Result(const Message&)> run_;
};

// One id, or a run of them.
struct CommandRange {
    constexpr CommandRange(int id) : first(id), last(id) {}
    constexpr CommandRange(int first, int last) : first(first), last(last) {}
    bool Contains(int id) const { return id >= first && id <= last; }
    int first, last;
};

struct Command {
    CommandRange ids;
    unsigned rules;
    CommandAction action;
    bool Has(CommandRule rule) const { return rules & rule; }
};

// Null for an id that the frame does not know.
const Command* FindCommand(int id);
