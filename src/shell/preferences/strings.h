#pragma once

namespace strings {

constexpr char kNoIndent[] = "(none)";
constexpr char kFirstLineIndent[] = "First Line";
constexpr char kHangingIndent[] = "Hanging";
constexpr char kMarginLimit[] = "Margins positions may not exceeded {}";
constexpr char kBlankFieldChar[] = "Space is not a valid field character";
constexpr char kSampleBefore[] = "Sample ";
constexpr char kSampleHighlighted[] = "highlighted";
constexpr char kSampleAfter[] = " Text";

constexpr char kInches[] = "inches";
constexpr char kCentimeters[] = "centimeters";

}  // namespace strings
