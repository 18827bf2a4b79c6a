#pragma once
// The four format modes of the toolkit, one per console edition.

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/byte_order.hpp"

namespace toolkit {

enum class Mode { Jaguar, PlayStation, Nintendo64, Gba };

struct ModeTraits {
    common::ByteOrder order;     // of the header and directory integers
    std::uint32_t baseOffset;    // where the header is looked for first
    std::size_t inputWord;       // the input WAD's word on the command line
    std::size_t commandWord;     // the command's word; operands follow it
};

ModeTraits traitsOf(Mode mode);

// The mode a mode option selects; nothing for any other word (Jaguar mode,
// the word being the input path) and for "-doom64rom".
std::optional<Mode> modeOption(std::string_view word);

inline constexpr std::string_view kDoom64RomOption = "-doom64rom";

}  // namespace toolkit
