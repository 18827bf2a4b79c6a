#pragma once
// Numbers on the command line: leading blanks, an optional sign, decimal
// digits; reading stops at the first other character and no digits gives 0.

#include <cstdint>
#include <string_view>

namespace common {

// A value too large for 64 bits stays at the nearest limit.
std::int64_t decimalNumber(std::string_view word);

// The same held within int's range.
int decimalWord(std::string_view word);

}  // namespace common
