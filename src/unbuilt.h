#pragma once

// False for the commands of features that are still to be built, which stay greyed.
bool IsCommandBuilt(int command);
