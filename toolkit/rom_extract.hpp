#pragma once
// Copying DOOM64.WAD out of a Nintendo 64 ROM image. A retail build, or any
// image whose IWAD can be found, gives exactly the IWAD's bytes in the
// cartridge's order; any other image gives a fixed byte range with the two
// bytes of every pair exchanged.

#include <cstdint>
#include <ostream>
#include <string>

namespace toolkit {

inline constexpr std::uint64_t kRomWadStart = 408848;   // 0x63D10
inline constexpr std::uint64_t kRomTailLength = 10676048;  // bytes of the image not copied

// Runs the whole extraction for the image at `romPath` and returns the exit
// status; prints its messages on `out`.
int extractDoom64Wad(const std::string& romPath, std::ostream& out);

}  // namespace toolkit
