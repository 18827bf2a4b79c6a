#pragma once
// Taking one level out of a console WAD as a PC-layout PWAD (-dumpmap):
// Jaguar and GBA levels have ten lumps whose records are already PC records
// (texture names optionally renamed); PlayStation levels have eleven, with
// their vertex and sector records converted.

#include "toolkit/commands.hpp"

namespace toolkit {

void dumpMap(CommandContext& context);

}  // namespace toolkit
