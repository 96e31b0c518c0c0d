#pragma once

#include <array>
#include <optional>

#include "platform/dialog.h"
#include "search/dialogs/date_element.h"

// What the three date dialogs share.
namespace query {

enum DatePart { kDay, kMonth, kYear };
using PartOrder = std::array<DatePart, 3>;
constexpr PartOrder kDayFirst{kDay, kMonth, kYear}, kMonthFirst{kMonth, kDay, kYear}, kYearFirst{kYear, kMonth, kDay};

// The controls of one date. A dialog need not have them all.
struct DateControls {
    int given, today, prompt;  // check boxes, of which at most one is checked
    std::array<int, 3> parts;  // by DatePart
    std::array<int, 2> separators;
    int spin;
};

constexpr DateControls kFirstDate{318, 336, 349, {319, 321, 323}, {345, 346}, 340};
enum DateDialogControl { kDateField = 316, kDateComparison = 317, kDateHelp = 17000 };

Node DateFieldBox();
Node DatePartBoxes(const DateControls& controls, const PartOrder& order);

// The element that the dialogs open on. Its comparison is `usual` when there is none yet.
DateElement RememberedDateElement(std::string_view usual);

// Fills the field box and the list of comparisons.
void OpenDateCondition(Window dialog, const DateElement& element);

// Keeps blanks out of the field box; and Cancel and Help.
bool HandleDateDialog(Window dialog, const Message& message, int helpContext);

// Leaves the element in DateRequestText and ends the dialog.
void FinishDateDialog(Window dialog, const DateElement& element);

// Works the controls of one date.
class DateEntry {
  public:
    explicit DateEntry(const DateControls& controls) : controls_(controls) {}

    void Open(Window dialog);

    // The boxes show today's date unless the value has one of its own. For a field, no check box is checked.
    void ShowValue(const DateValue& value);
    void Clear();

    // False for a message that is not from its controls.
    bool Handle(const Message& message);

    // Nothing, after a complaint, when the boxes are in use and hold no date.
    std::optional<DateValue> Accept();

    const search::Date& date() const { return date_; }
    const std::string& promptText() const { return promptText_; }

  private:
    void Choose(DateValue::Kind kind);
    void ChooseBoxes();
    void OnPromptClicked();
    void ShowPart(DatePart part);
    void OnPartEdited(DatePart part);
    void KeepDayInMonth();
    void Step(int step);
    int& Value(DatePart part);
    int Maximum(DatePart part) const;

    DateControls controls_;
    Window dialog_;
    search::Date date_;  // a part is 0 while its box is empty
    std::string promptText_;
};

}  // namespace query
