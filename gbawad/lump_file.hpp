#pragma once
// Lump files as the builder takes them: measured in the first pass, read
// whole in the second. Only a regular file is a lump file; a folder, a pipe
// or a device cannot be opened as one (a pipe would stall the run).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace braskolt {

// The file's length, or nothing when it cannot be opened for reading.
std::optional<std::uint64_t> measureLumpFile(const std::string& path);

enum class LumpRead { Done, CannotOpen, LengthChanged, Failed };

// Reads the whole file into `into`, with one read call when the system
// allows; LengthChanged when its length is no longer into.size().
LumpRead readLumpFile(const std::string& path, std::span<std::uint8_t> into);

}  // namespace braskolt
