#pragma once
// Whether a standard stream is shown on a terminal (where a progress line
// can be rewritten in place) rather than sent to a file or a pipe.

#include <cstdio>

namespace common {

bool isTerminal(std::FILE* stream);

}  // namespace common
