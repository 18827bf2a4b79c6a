#pragma once
// Numbers on the command line: leading blanks, an optional sign, digits;
// reading stops at the first other character and no digits gives 0. A value
// too large for 64 bits stays at the nearest limit.

#include <cstdint>
#include <string_view>

namespace gbasprites {

std::int64_t decimalNumber(std::string_view text);

}  // namespace gbasprites
