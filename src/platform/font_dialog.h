#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"

struct FontChoice {
    std::string face;
    int points = 10;
    bool bold = false, italic = false, underline = false, strikeout = false;
    Color color = kBlack;
};

struct FontDialog {
    Window owner;
    FontChoice initial;
    std::vector<std::string> faces;  // empty: all that are installed
    bool effects = true;             // underline, strikeout and the sixteen standard colours
    int minimumPoints = 1, maximumPoints = 127;
    std::function<void()> help;  // without it there is no Help button
};

// Nothing when the user cancelled.
std::optional<FontChoice> ChooseFont(const FontDialog& request);
