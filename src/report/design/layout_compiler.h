#pragma once

#include <string>

#include "report/design/layout_parser.h"
#include "report/output/report_run.h"

// Turns the body of a layout into the request language. The output starts out in cfDefault.
namespace layout {

// In sixteenths of an inch.
struct Margins {
    int left = 0, right = kDefaultOutputWidth;
    bool operator==(const Margins&) const = default;
};

struct CompiledLayout {
    std::string sortRequest;  // a line of its own; empty when no field asks for a sort
    std::string outputGroup;
    Margins indents;        // of the output's lines
    Margins margins;        // of the text, from the left indent
    bool hasField = false;  // or a brace command
};

// Which documents the fields choose. A report shows those that have its first field; a letter goes to every document,
// with a field that it lacks left empty.
enum Selection { kByFirstField, kEveryDocument };

// `indents` hold until a line of the layout has others.
CompiledLayout CompileLayout(const ParsedLayout& parsed, Margins indents, Selection selection = kByFirstField);

}  // namespace layout
