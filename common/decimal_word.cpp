/*
 * Parses a leading signed decimal number from a word into an int, holding values beyond int's
 * range at its limits.
 */
#include "common/decimal_word.hpp"

#include <climits>
#include <cstdint>

namespace common {

int decimalWord(std::string_view word) {
    std::size_t i = 0;
    while (i < word.size() && (word[i] == ' ' || (word[i] >= '\t' && word[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
    std::int64_t value = 0;
    // One past INT_MAX, so "-2147483648" negates to exactly INT_MIN; clamping after each digit
    // keeps long digit runs from overflowing the 64-bit value.
    constexpr std::int64_t kLimit = std::int64_t{INT_MAX} + 1;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        value = value * 10 + (word[i] - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) return static_cast<int>(-value);
    return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

}  // namespace common
