#pragma once
// The compressing side of the consoles' lump compression, for building test
// inputs: greedy matching over a 4096-byte window, lengths 2 to 16.

#include <cstdint>
#include <span>
#include <vector>

namespace fixture {

// A stream that expands to `data` and ends with the end marker.
std::vector<std::uint8_t> compress(std::span<const std::uint8_t> data);

// A stream of literals only (the longest a stream can be for its data).
std::vector<std::uint8_t> compressLiteralsOnly(std::span<const std::uint8_t> data);

}  // namespace fixture
