#pragma once
// The picture commands: console pictures in, PC patches out.

#include "toolkit/commands.hpp"

namespace toolkit {

// Jaguar and GBA mode.
void convertJaguarImage(CommandContext& context);   // -convertpatch image output-name
void convertTextureLump(CommandContext& context);   // -maketexturelump file width height
void dumpSprite(CommandContext& context);           // -dumpsprite name

// PlayStation mode.
void convertPsxImage(CommandContext& context);      // -convertpsximage image

// Nintendo 64 mode.
void convertN64Sprite(CommandContext& context);     // -convertsprite sprite-file

}  // namespace toolkit
