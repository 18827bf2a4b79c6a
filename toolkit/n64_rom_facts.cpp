#include "toolkit/n64_rom_facts.hpp"

namespace toolkit {

std::optional<N64RomFacts> n64RomFacts(std::span<const std::uint8_t> file) {
    (void)file;
    return std::nullopt;
}

}  // namespace toolkit
