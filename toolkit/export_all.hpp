#pragma once
// -exportall FOLDER, in every mode: the whole WAD taken out at once into
// FOLDER/lumps (every lump, expanded), FOLDER/pictures (every picture as a
// PNG), FOLDER/maps (every level as -dumpmap converts it; Nintendo 64 levels
// as their inner WAD) and FOLDER/index.txt, which lists each lump and what
// was written for it, then what could not be exported and why. A lump that
// cannot be expanded or decoded is listed and skipped; the run then ends with
// status 1 and a last line that counts the failures.

#include "toolkit/commands.hpp"

namespace toolkit {

void exportAll(CommandContext& context);

}  // namespace toolkit
