#pragma once
// Writing the WAD of a cartridge image out as a file of its own (-dumpwad):
// the Jaguar WAD copied as it stands, the GBA WAD rewritten little-endian.

#include "toolkit/commands.hpp"

namespace toolkit {

void dumpJaguarWad(CommandContext& context);
void dumpGbaWad(CommandContext& context);
// The mode's own -dumpwad.
void dumpWad(CommandContext& context);

}  // namespace toolkit
