/*
 * Finds the table colour with the smallest squared distance in red, green and blue.
 */
#include "shell/colors.h"

#include <algorithm>

int NearestColorNumber(Color color) {
    const auto distance = [color](const NamedColor& entry) {
        const int red = entry.color.red - color.red, green = entry.color.green - color.green,
                  blue = entry.color.blue - color.blue;
        return red * red + green * green + blue * blue;
    };
    // The first of equals wins: {64, 0, 0} is 4096 from both Black and Maroon and gives 1, Black.
    return std::ranges::min_element(rgColorTable, {}, distance) - rgColorTable.begin() + 1;
}
