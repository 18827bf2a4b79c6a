#pragma once
// printf-style formatting into a std::string, so the tools' message and
// file-name patterns can stay exactly as they are written.

#include <string>

namespace common {

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

}  // namespace common
