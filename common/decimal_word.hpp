#pragma once
// Numbers on the command line.

#include <string_view>

namespace common {

// Leading blanks, an optional sign, decimal digits; reading stops at the
// first other character and no digits gives 0. A value beyond int's range
// is held at its nearest end.
int decimalWord(std::string_view word);

}  // namespace common
