#include "common/text_format.hpp"

#include <cstdarg>
#include <cstdio>

namespace common::pattern_check {

// Reached only through format(), whose Pattern has checked the pattern
// against the arguments while compiling: the compiler cannot see that here.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wformat-nonliteral"
#endif
std::string formatUnchecked(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, pattern, args);
    va_end(args);
    std::string text;
    if (n > 0) {
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), pattern, again);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return text;
}

}  // namespace common::pattern_check
