#include "common/decimal_word.hpp"

#include <algorithm>
#include <climits>
#include <limits>

namespace common {

namespace {
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::int64_t decimalNumber(std::string_view word) {
    std::size_t i = 0;
    while (i < word.size() && isBlank(word[i])) ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
    // Accumulated as a negative number, whose range reaches one further.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        const int digit = word[i] - '0';
        value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
    }
    if (negative) return value;
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

int decimalWord(std::string_view word) {
    return static_cast<int>(std::clamp<std::int64_t>(decimalNumber(word), INT_MIN, INT_MAX));
}

}  // namespace common
