#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "editor/view/selection.h"
#include "store/lines/line_store.h"
#include "support/user.h"

// The whole program with a new file open, in Courier New at 10 points: 8 pixels a character, 72 to a line.
class EditorTest : public testing::Test {
  protected:
    void SetUp() override;

    // In these texts "\n" ends a paragraph, "~" is a soft line end and "|" the caret. Tabs become tab items.
    static void SetDocument(std::string_view text, int columns = 72);
    static std::string Document();

    // For the mouse steps: "X Y" of a character boundary.
    static std::string At(int line, int column);

    // One digit for each character of the line.
    static std::string Attribute(int line, RunCode code);

    struct Case {
        const char* before;
        const char* script;
        const char* after;
    };
    static void Check(std::initializer_list<Case> cases, int columns = 72, EditState state = EditState::kNormal);
};
