#pragma once
// printf-style formatting into a std::string, so the tools' message and
// file-name patterns can stay exactly as they are written.

#include <string>

namespace common {

// MinGW's printf attribute means Microsoft's rules; its C++ library formats
// by the C standard's (as %zu needs), which gnu_printf checks against.
#ifdef __MINGW32__
#define TOOLS_PRINTF_FORMAT gnu_printf
#else
#define TOOLS_PRINTF_FORMAT printf
#endif

std::string format(const char* pattern, ...) __attribute__((format(TOOLS_PRINTF_FORMAT, 1, 2)));

}  // namespace common
