#pragma once

#include <string>
#include <string_view>

// Why the operation in progress failed, kept for whoever reports it.
inline std::string szErrorText;

inline void SetErrorText(std::string_view text) { szErrorText = text; }
inline void ClearErrorText() { szErrorText.clear(); }

// Shows the text in the "Error" box and empties szErrorText, which may be the argument.
void ShowErrorBox(std::string_view text);
void BeepErrorBox(std::string_view text);
