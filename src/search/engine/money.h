#pragma once

#include <string>
#include <string_view>

// A number written with "." ("-1234.50") in the user's number format, with thousands separators and, if wanted, the
// currency symbol.
std::string GroupThousands(std::string_view number, bool withCurrency);
