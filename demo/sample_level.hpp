#pragma once
// A small playable level for the samples: one square room with a player
// start and an imp, its lumps in the records each edition keeps.

#include <string>
#include <utility>
#include <vector>

#include "support/wad_builder.hpp"

namespace demo {

using LevelLumps = std::vector<std::pair<std::string, fixture::Bytes>>;

// The ten lumps of the Jaguar and GBA editions: PC records, with the walls
// named by the consoles' own texture names (STWAR01, TECH04, brick01,
// SW1STAR) that -renametextures turns into PC names.
LevelLumps consoleLevel();

// The eleven lumps of the PlayStation edition: vertexes in 16.16 fixed point,
// 28-byte sectors (with a colour index and flags), and LEAFS.
LevelLumps playStationLevel();

// The thirteen lumps of a Nintendo 64 level's inner WAD: 14-byte things,
// 16-byte lines, sides naming textures by their place after T_START, vertexes
// in 16.16 fixed point, 24-byte sectors with colours from LIGHTS, LEAFS,
// LIGHTS and an empty MACROS.
LevelLumps nintendo64Level();

}  // namespace demo
