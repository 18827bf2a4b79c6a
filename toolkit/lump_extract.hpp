#pragma once
// Writing one lump to a file of its own (-dumplump, every mode) and expanding
// a loose compressed file (-testlump, Nintendo 64 mode).

#include "toolkit/commands.hpp"

namespace toolkit {

void dumpLump(CommandContext& context);
void testLump(CommandContext& context);

// The entry -dumplump takes for a typed name: the name as typed, else the
// name with the compression flag on its (upper-cased) first byte; -1 when
// neither is in the directory.
int findTypedLump(const LumpDirectory& directory, const std::string& typed);

}  // namespace toolkit
