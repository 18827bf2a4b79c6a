#pragma once
// Listings of the directory and the batch files that extract the Nintendo 64
// sprites: -dumplist (PlayStation), -dumplumplist, -makebat, -makebat2
// (Nintendo 64) and -dumptexturelist (Jaguar). Each clears the compression
// flag of every entry it visits, in the directory itself, before using its
// name.

#include "toolkit/commands.hpp"

namespace toolkit {

void dumpList(CommandContext& context);
void dumpLumpList(CommandContext& context);
void makeBat(CommandContext& context);
void makeBat2(CommandContext& context);
void dumpTextureList(CommandContext& context);

}  // namespace toolkit
