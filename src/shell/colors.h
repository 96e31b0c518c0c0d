#pragma once

#include <array>

#include "platform/geometry.h"

// The colours of text. Formats hold a colour's number, which counts from 1.

struct NamedColor {
    const char* name;
    Color color;
};

constexpr int kColorCount = 16;
constexpr int kBlackColorNumber = 1;
constexpr int kWhiteColorNumber = 16;

inline constexpr std::array<NamedColor, kColorCount> rgColorTable{{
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

// `fallback` for a number that names no colour.
constexpr Color ColorFromNumber(int number, Color fallback = kBlack) {
    return number >= 1 && number <= kColorCount ? rgColorTable[number - 1].color : fallback;
}

// The number of the table's colour that comes closest.
int NearestColorNumber(Color color);
