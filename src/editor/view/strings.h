/*
 * Holds the texts for format code errors; one takes a printf integer, others take braces filled in
 * order.
 */
#pragma once

namespace strings {

constexpr char kBadObject[] = "Bad Ole Object format code in file: ";
constexpr char kFormatCodesError[] = "Format codes Error";
constexpr char kUnknownFormatCode[] = "unknow format code in line \n the code was %d";
constexpr char kFormatCodeLog[] = "{} {}: {} in file {}";
constexpr char kFormatCodeMessage[] = "{}\n{}: {}";

}  // namespace strings
