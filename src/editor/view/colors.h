#pragma once

#include <array>

#include "platform/geometry.h"

struct NamedColor {
    const char* name;
    Color color;
};

// Colour number n, from 1, is entry n - 1. Number 0 means that none was chosen.
inline constexpr std::array<NamedColor, 16> ColorMenuTable{{
    {"Black", {0, 0, 0}},
    {"Maroon", {128, 0, 0}},
    {"Green", {0, 128, 0}},
    {"Olive", {128, 128, 0}},
    {"Navy", {0, 0, 128}},
    {"Purple", {128, 0, 128}},
    {"Teal", {0, 128, 128}},
    {"Gray", {128, 128, 128}},
    {"Silver", {192, 192, 192}},
    {"Red", {255, 0, 0}},
    {"Lime", {0, 255, 0}},
    {"Yellow", {255, 255, 0}},
    {"Blue", {0, 0, 255}},
    {"Fuschia", {255, 0, 255}},
    {"Aqua", {0, 255, 255}},
    {"White", {255, 255, 255}},
}};

Color TextColorOf(int number);        // black for 0
Color BackgroundColorOf(int number);  // the page's white for 0

// The number of exactly that colour; 0 when it is not one of the sixteen.
int ColorNumberOf(Color color);
