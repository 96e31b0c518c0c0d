// Empty bodies for the routines of features that are still to be built. Their commands stay greyed.

#include "unbuilt.h"

#include <algorithm>

#include "shell/commands.h"

bool IsCommandBuilt(int command) {
    using namespace cmd;
    // clang-format off
    constexpr int kUnbuilt[] = {




    };
    // clang-format on
    return std::ranges::count(kUnbuilt, command) == 0;
}

// ---- Reports and printing


// ---- Export



