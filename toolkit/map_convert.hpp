#pragma once
// Taking one level out of a console WAD as a PC-layout PWAD (-dumpmap):
// Jaguar and GBA levels have ten lumps whose records are already PC records
// (texture names optionally renamed); PlayStation levels have eleven, with
// their vertex and sector records converted.

#include "toolkit/commands.hpp"

namespace toolkit {

void dumpMap(CommandContext& context);

// The level whose marker is entry `markerEntry` as a PC PWAD, as -dumpmap
// writes it; throws ToolError with -dumpmap's message when it cannot be
// converted.
std::vector<std::uint8_t> convertMap(const LumpDirectory& directory, Mode mode, int markerEntry, bool renameTextures);
// The file name -dumpmap gives the level of that marker.
std::string mapFileName(Mode mode, const std::string& marker);

}  // namespace toolkit
