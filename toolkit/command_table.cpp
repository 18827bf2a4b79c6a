/*
 * Maps each format mode to its command words and their handlers. commandsOf hands out a span over
 * one of the static constexpr arrays, so the span stays valid for the whole run. Several words,
 * such as -exportall and -dumplump, are bound to the same handler in more than one mode;
 * exportAll, for one, reads the mode from its context.
 */
#include "toolkit/commands.hpp"

#include "toolkit/export_all.hpp"
#include "toolkit/picture_commands.hpp"
#include "toolkit/listings.hpp"
#include "toolkit/lump_extract.hpp"
#include "toolkit/map_convert.hpp"
#include "toolkit/wad_dump.hpp"

namespace toolkit {

namespace {

// The order of each table is the order in which the words are tested. The GBA table repeats the
// Jaguar one, except that it has no -dumptexturelist.
constexpr Command kJaguar[] = {
    {"-dumpwad", dumpWad},  {"-convertpatch", convertJaguarImage}, {"-maketexturelump", convertTextureLump}, {"-dumpmap", dumpMap},
    {"-dumpsprite", dumpSprite}, {"-dumplump", dumpLump},   {"-dumptexturelist", dumpTextureList},
    {"-exportall", exportAll},
};

constexpr Command kPlayStation[] = {
    {"-dumpmap", dumpMap}, {"-dumplump", dumpLump}, {"-dumplist", dumpList}, {"-convertpsximage", convertPsxImage}, {"-exportall", exportAll},
};

constexpr Command kNintendo64[] = {
    {"-dumplumplist", dumpLumpList}, {"-makebat", makeBat},  {"-makebat2", makeBat2},
    {"-testlump", testLump},     {"-dumplump", dumpLump}, {"-convertsprite", convertN64Sprite},
    {"-exportall", exportAll},
};

constexpr Command kGba[] = {
    {"-dumpwad", dumpWad},    {"-convertpatch", convertJaguarImage}, {"-maketexturelump", convertTextureLump},
    {"-dumpmap", dumpMap},    {"-dumpsprite", dumpSprite},   {"-dumplump", dumpLump},
    {"-exportall", exportAll},
};

}  // namespace

std::span<const Command> commandsOf(Mode mode) {
    switch (mode) {
        case Mode::Jaguar: return kJaguar;
        case Mode::PlayStation: return kPlayStation;
        case Mode::Nintendo64: return kNintendo64;
        case Mode::Gba: return kGba;
    }
    // Reached only for a Mode value outside the four cases; the empty span means no word matches.
    return {};
}

}  // namespace toolkit
