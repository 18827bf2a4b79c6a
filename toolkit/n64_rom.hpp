#pragma once
// Where the IWAD stands in a Nintendo 64 ROM image: in the four retail builds
// at a place known for each, told by the cartridge header; in any other image
// wherever a WAD whose directory holds together is found.

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/file_io.hpp"
#include "toolkit/n64_rom_image.hpp"

namespace toolkit::n64 {

enum class RomBuild { Usa10, UsaRevision1, Europe, Japan, Unknown };

// "USA 1.0", "USA revision 1", "Europe", "Japan", "unknown build".
std::string_view buildName(RomBuild build);

struct RomIwad {
    RomBuild build = RomBuild::Unknown;
    RomOrder order = RomOrder::BigEndian;
    std::uint64_t offset = 0;        // of the WAD's header, in big-endian image order
    std::uint64_t length = 0;        // the whole WAD: header, lumps and directory
    std::uint64_t directoryEnd = 0;  // from the WAD's start; short of `length` only when a retail
                                     // build's known length runs on past the directory
};

// The IWAD of the image in `rom`. Nothing when the first four bytes are the
// mark of no dump order, or when no IWAD is identified or found; a failed
// read counts as no IWAD.
std::optional<RomIwad> locateRomIwad(common::InputFile& rom);

}  // namespace toolkit::n64
