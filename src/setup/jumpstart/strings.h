#pragma once

namespace strings {

constexpr char kJumpstartCaption[] = "Kavrel Setup Jumpstart program";
constexpr char kCannotOpenInstaller[] = "Could not open setup.exe for copying.";
constexpr char kCannotCreateCopy[] = "Could not create Temp file";
constexpr char kBadRead[] = "Bad File Read.";
constexpr char kBadWrite[] = "Bad File Write.";
constexpr char kCannotRunInstaller[] = "Could not run setup.exe.";

}  // namespace strings
