#pragma once
// Writing lumps of a GBA IWAD out as loose files: the sprite pairs ahead of
// the texture section, or the lumps of one map. Lump data is copied byte for
// byte, fill bytes included. An error ends the walk; files already written
// stay.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "gbawad/gba_iwad.hpp"

namespace gbadump {

// Where the output folders are and what the WAD is.
struct DumpSource {
    const gbawad::GbaIwad& iwad;
    std::span<const std::uint8_t> file;
    std::string programDir;
    std::string inputPath;  // no dumped file may replace it
};

// Every pair of entries (sprite lump, sprite data lump) from entry 0 on, two
// at a time, up to a "T_START" at an even index or the directory's end, into
// the Sprites folder.
void dumpSprites(const DumpSource& source, std::ostream& out);

// The map's marker, the ten entries after it and, when it is named "LEAFS",
// the eleventh, into Maps/<map name>. Nothing when the marker is missing.
void dumpMapLumps(const DumpSource& source, const std::string& mapName, std::ostream& out);

}  // namespace gbadump
