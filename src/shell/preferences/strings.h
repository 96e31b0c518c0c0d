#pragma once

namespace strings {

constexpr char kNoIndent[] = "(none)";
constexpr char kFirstLineIndent[] = "First Line";
constexpr char kHangingIndent[] = "Hanging";
constexpr char kMarginOver40cm[] = "Margins positions may not exceeded 40cm.";
constexpr char kMarginOver22in[] = "Margins positions may not exceeded 22in.";
constexpr char kMarginNotStorable[] = "Margin positions must be less than 16in.";
constexpr char kBlankFieldChar[] = "Space is not a valid field character";
constexpr char kSampleBefore[] = "Sample ";
constexpr char kSampleHighlighted[] = "highlighted";
constexpr char kSampleAfter[] = " Text";

constexpr char kInches[] = "inches";
constexpr char kCentimeters[] = "centimeters";

}  // namespace strings
