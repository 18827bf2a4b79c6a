#pragma once
// What -info says of a Nintendo 64 ROM image: its build, its byte order and
// the IWAD it holds, taken out in the image's big-endian order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace toolkit {

struct N64RomFacts {
    std::string build;      // a build's name, or "unknown"
    std::string byteOrder;  // the dump's byte order, in words
    std::uint64_t wadOffset = 0;
    std::uint64_t wadLength = 0;
    std::optional<std::vector<std::uint8_t>> iwad;  // nothing when none was found
};

// Nothing when the file does not start with one of the byte orders' magics.
std::optional<N64RomFacts> n64RomFacts(std::span<const std::uint8_t> file);

}  // namespace toolkit
