/*
 * Converts typed passwords to the masked, reversed form kept in a file header, and compares, sets
 * and removes them there. Typed text is never recovered for a comparison: it is encoded the same
 * way and the stored forms are compared. For the old layout the length of an accepted password is
 * remembered, so that a later conversion can tell the password from its repetitions.
 */
#include "store/file/passwords.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// Part of the file format: with other values, no existing file's password would be recognised.
constexpr StoredPassword kEditMask = {0xA7, 0x3C, 0xD1, 0x5E, 0x89, 0xF2, 0x1B, 0xC4};
constexpr StoredPassword kLockMask = {0x6D, 0xB8, 0x27, 0xE3, 0x90, 0x4A, 0xDF, 0x15};

// XOR undoes itself, so the same call masks a plain password and unmasks a stored one. The
// argument is a copy, and the header's field stays as it was.
StoredPassword Masked(StoredPassword password, Password which) {
    const StoredPassword& mask = which == Password::kLock ? kLockMask : kEditMask;
    std::ranges::transform(password, mask, password.begin(), std::bit_xor());
    return password;
}

// The old layout repeats a short password where the current one pads it with zeros. `typed` is not empty.
StoredPassword EncodePassword(std::string_view typed, bool oldLayout) {
    StoredPassword password{};
    // In eight bytes, "abc" becomes "abcabcab" in the old layout and "abc" followed by five zeros
    // in the current one, before the reversal. Characters past the end of the array are ignored.
    for (size_t i = 0; i < password.size() && (oldLayout || i < typed.size()); ++i)
        password[i] = typed[i % typed.size()];
    std::ranges::reverse(password);
    return password;
}

StoredPassword StoredForm(const FileHeader& header, Password which, std::string_view typed) {
    return Masked(EncodePassword(typed, header.IsOldLayout()), which);
}

bool HasAnyPassword(const FileHeader& header) { return header.hasLockPassword || header.hasEditPassword; }

// Of the old-layout passwords that were accepted last.
std::map<Password, size_t> typedLengths;

// Unmasks and reverses the stored form, then looks for the shortest start whose repetition gives
// the same bytes. From "abababab" an untyped password comes out as "ab", but if "abab" was typed
// the search begins at 4 and keeps it. The loop ends at the full length at the latest, where the
// text repeats itself trivially.
StoredPassword ConvertedForm(const StoredPassword& stored, Password which) {
    const StoredPassword reversed = Masked(stored, which);
    const std::string repeated(reversed.rbegin(), reversed.rend());
    // The noted length is used up here, so that it does not carry over to a later conversion.
    size_t length = std::max<size_t>(std::exchange(typedLengths[which], 0), 1);
    while (EncodePassword(repeated.substr(0, length), true) != reversed) ++length;
    return Masked(EncodePassword(repeated.substr(0, length), false), which);
}

}  // namespace

bool HasPassword(const FileHeader& header, Password which) {
    return which == Password::kLock ? header.hasLockPassword : header.hasEditPassword;
}

bool ComparePassword(const FileHeader& header, Password which, std::string_view typed) {
    const StoredPassword& stored = which == Password::kLock ? header.lockPassword : header.editPassword;
    // The test for an empty text must stand before StoredForm, since EncodePassword divides by the
    // text's length.
    return HasPassword(header, which) && !typed.empty() && stored == StoredForm(header, which, typed);
}

void SetPassword(FileHeader& header, Password which, std::string_view typed) {
    // While no password is set the fields are not masked. Both are masked here, because once
    // either password is set the whole pair counts as masked.
    if (!HasAnyPassword(header)) {
        header.editPassword = Masked(header.editPassword, Password::kEdit);
        header.lockPassword = Masked(header.lockPassword, Password::kLock);
    }
    const bool lock = which == Password::kLock;
    (lock ? header.hasLockPassword : header.hasEditPassword) = !typed.empty();
    if (!typed.empty()) (lock ? header.lockPassword : header.editPassword) = StoredForm(header, which, typed);
    // Also undoes the masking above when an empty text was given and there was no password to
    // begin with.
    if (!HasAnyPassword(header)) header.editPassword = header.lockPassword = {};
}

bool AcceptPassword(const FileHeader& header, Password which, std::string_view typed) {
    if (!ComparePassword(header, which, typed)) return false;
    // Noted only for an accepted password, as the length of a wrong one would mislead
    // ConvertedForm.
    if (header.IsOldLayout()) typedLengths[which] = typed.size();
    return true;
}

void ConvertPasswords(FileHeader& header) {
    // A field without a password is left alone, as it holds nothing to convert.
    if (header.hasLockPassword) header.lockPassword = ConvertedForm(header.lockPassword, Password::kLock);
    if (header.hasEditPassword) header.editPassword = ConvertedForm(header.editPassword, Password::kEdit);
}
