#pragma once

namespace strings {

constexpr char kCannotCreateIndex[] = "Error Creating Index File";
constexpr char kCannotWriteIndex[] = "ERROR WHILE WRITING FILE - Record Number 0\n";
constexpr char kIndexCaption[] = "Kavrel Index";

}  // namespace strings
