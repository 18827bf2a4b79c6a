/*
 * Reads a signed decimal prefix with saturation: blanks are skipped, then one optional sign, then
 * digits up to the first other character.
 */
#include "gbasprites/decimal.hpp"

#include <limits>

namespace gbasprites {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

std::int64_t decimalNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated as a negative number, whose range reaches one further.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // A step that would go below kMin pins the value there; once pinned, later digits keep it
        // at kMin.
        if (value < (kMin + digit) / 10) {
            value = kMin;
        } else {
            value = value * 10 - digit;
        }
    }
    if (negative) return value;
    // Negating kMin would overflow, so a positive kMin becomes max: "9223372036854775808" gives
    // max.
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

}  // namespace gbasprites
