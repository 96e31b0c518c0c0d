/*
 * Holds the texts of the phone dialler; each {} is filled in by fmt::format in the order of its
 * arguments.
 */
#pragma once

namespace strings {

constexpr char kDialStatus[] = "Dials selected (highlighted) phone number";
constexpr char kCannotOpenPort[] = "Could not open {}\nError type: {}";
constexpr char kPortWriteError[] = "{}\nwrite error type: {}";
// The 50 has to agree with kMaxNumberLength in dialler.cpp.
constexpr char kNoPhoneNumber[] = "No phone number selected\n or selected phone number exceeds 50 characters";
constexpr char kNotPhoneNumber[] = "Selected text is not a proper phone number: {}";
constexpr char kDialing[] = "Dialing: {}\r\nPickup Phone, when dialing has completed select OK";
constexpr char kCloseSetup[] = "&Close";

}  // namespace strings
