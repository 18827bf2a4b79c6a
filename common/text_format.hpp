#pragma once
// printf-style formatting into a std::string, so the tools' message and
// file-name patterns can stay exactly as they are written. A pattern is
// checked against the arguments' types while the program is compiled: a
// conversion that does not match its argument, or a count that differs,
// stops the build, and no pattern arrives from anywhere but the program's
// own text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace common {

namespace pattern_check {

enum class Kind { Int, Long, LongLong, Size, IntMax, Text, Pointer, Real, Other };

template <class T>
consteval Kind kindOf() {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) return Kind::Text;
    else if constexpr (std::is_same_v<U, bool>) return Kind::Other;
    else if constexpr (std::is_same_v<U, std::size_t> || std::is_same_v<U, std::ptrdiff_t>) return Kind::Size;
    else if constexpr (std::is_integral_v<U> && sizeof(U) <= sizeof(int)) return Kind::Int;
    else if constexpr (std::is_same_v<U, long> || std::is_same_v<U, unsigned long>) return Kind::Long;
    else if constexpr (std::is_same_v<U, long long> || std::is_same_v<U, unsigned long long>) return Kind::LongLong;
    else if constexpr (std::is_same_v<U, std::intmax_t> || std::is_same_v<U, std::uintmax_t>) return Kind::IntMax;
    else if constexpr (std::is_floating_point_v<U>) return Kind::Real;
    else if constexpr (std::is_pointer_v<U>) return Kind::Pointer;
    else return Kind::Other;
}

// Not constexpr: a pattern check that reaches it cannot be evaluated, so
// the compiler reports the call that gave the faulty pattern.
void patternDoesNotMatchItsArguments();

// What an integer conversion with this length modifier takes.
constexpr bool integerFits(std::string_view length, Kind kind) {
    if (length.empty() || length == "h" || length == "hh") return kind == Kind::Int;
    if (length == "l") return kind == Kind::Long || (kind == Kind::Size && sizeof(std::size_t) == sizeof(long));
    if (length == "ll") return kind == Kind::LongLong || (kind == Kind::Size && sizeof(std::size_t) == sizeof(long long));
    if (length == "z" || length == "t") return kind == Kind::Size;
    if (length == "j") return kind == Kind::IntMax || kind == Kind::LongLong || kind == Kind::Long;
    return false;
}

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

consteval void check(std::string_view text, const Kind* kinds, std::size_t N) {
    std::size_t next = 0;
    const auto take = [&](auto accepts) {
        if (next >= N || !accepts(kinds[next])) patternDoesNotMatchItsArguments();
        ++next;
    };
    const auto isInt = [](Kind k) { return k == Kind::Int; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        if (++i == text.size()) patternDoesNotMatchItsArguments();
        if (text[i] == '%') continue;
        while (i < text.size() && std::string_view("-+ #0").find(text[i]) != std::string_view::npos) ++i;
        if (i < text.size() && text[i] == '*') {
            take(isInt);
            ++i;
        }
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i < text.size() && text[i] == '.') {
            ++i;
            if (i < text.size() && text[i] == '*') {
                take(isInt);
                ++i;
            }
            while (i < text.size() && isDigit(text[i])) ++i;
        }
        const std::size_t lengthStart = i;
        while (i < text.size() && std::string_view("hlzjt").find(text[i]) != std::string_view::npos) ++i;
        const std::string_view length = text.substr(lengthStart, i - lengthStart);
        if (i == text.size()) patternDoesNotMatchItsArguments();
        const char conversion = text[i];
        if (std::string_view("diouxXc").find(conversion) != std::string_view::npos) {
            take([&](Kind k) { return integerFits(length, k); });
        } else if (conversion == 's') {
            take([&](Kind k) { return length.empty() && k == Kind::Text; });
        } else if (conversion == 'p') {
            take([&](Kind k) { return length.empty() && (k == Kind::Pointer || k == Kind::Text); });
        } else if (std::string_view("feEgGaA").find(conversion) != std::string_view::npos) {
            take([&](Kind k) { return length.empty() && k == Kind::Real; });
        } else {
            patternDoesNotMatchItsArguments();
        }
    }
    if (next != N) patternDoesNotMatchItsArguments();
}

}  // namespace pattern_check

// A printf pattern known while compiling, checked against Args.
template <class... Args>
class Pattern {
public:
    consteval Pattern(const char* text) : text_(text) {  // converts from the program's own text only
        const pattern_check::Kind kinds[] = {pattern_check::kindOf<Args>()..., pattern_check::Kind::Other};
        pattern_check::check(text, kinds, sizeof...(Args));
    }
    const char* text() const { return text_; }

private:
    const char* text_;
};

namespace pattern_check {
std::string formatUnchecked(const char* pattern, ...);
}

template <class... Args>
std::string format(Pattern<std::type_identity_t<Args>...> pattern, Args... args) {
    return pattern_check::formatUnchecked(pattern.text(), args...);
}

}  // namespace common
