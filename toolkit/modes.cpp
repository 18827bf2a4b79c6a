/*
 * Maps each mode to its traits (byte order, first header offset, and positions of the input and
 * command words) and maps a leading option word to a mode. Jaguar takes no option word, so its
 * input and command sit one word earlier than in the other modes.
 */
#include "toolkit/modes.hpp"

namespace toolkit {

using common::ByteOrder;

ModeTraits traitsOf(Mode mode) {
    switch (mode) {
        // The input is word 1 and the command word 2, because no option word comes first.
        case Mode::Jaguar: return {ByteOrder::Big, 262144, 1, 2};
        case Mode::PlayStation: return {ByteOrder::Little, 0, 2, 3};
        case Mode::Nintendo64: return {ByteOrder::Little, 0, 2, 3};
        case Mode::Gba: return {ByteOrder::Big, 606908, 2, 3};
    }
    // Reached only for a value outside the four enumerators; it gets Jaguar's traits.
    return {ByteOrder::Big, 262144, 1, 2};
}

// Any other word, "-doom64rom" included, gives nothing, and the caller treats it as Jaguar's input
// path.
std::optional<Mode> modeOption(std::string_view word) {
    if (word == "-psxwadformat") return Mode::PlayStation;
    if (word == "-n64wadformat") return Mode::Nintendo64;
    if (word == "-gbawadformat") return Mode::Gba;
    return std::nullopt;
}

}  // namespace toolkit
