#include "toolkit/commands.hpp"

#include "toolkit/picture_commands.hpp"

namespace toolkit {

namespace {

constexpr Command kJaguar[] = {
    {"-dumpwad", nullptr},  {"-convertpatch", convertJaguarImage}, {"-maketexturelump", convertTextureLump}, {"-dumpmap", nullptr},
    {"-dumpsprite", dumpSprite}, {"-dumplump", nullptr},   {"-dumptexturelist", nullptr},
};

constexpr Command kPlayStation[] = {
    {"-dumpmap", nullptr}, {"-dumplump", nullptr}, {"-dumplist", nullptr}, {"-convertpsximage", convertPsxImage},
};

constexpr Command kNintendo64[] = {
    {"-dumplumplist", nullptr}, {"-makebat", nullptr},  {"-makebat2", nullptr},
    {"-testlump", nullptr},     {"-dumplump", nullptr}, {"-convertsprite", convertN64Sprite},
};

constexpr Command kGba[] = {
    {"-dumpwad", nullptr},    {"-convertpatch", convertJaguarImage}, {"-maketexturelump", convertTextureLump},
    {"-dumpmap", nullptr},    {"-dumpsprite", dumpSprite},   {"-dumplump", nullptr},
};

}  // namespace

std::span<const Command> commandsOf(Mode mode) {
    switch (mode) {
        case Mode::Jaguar: return kJaguar;
        case Mode::PlayStation: return kPlayStation;
        case Mode::Nintendo64: return kNintendo64;
        case Mode::Gba: return kGba;
    }
    return {};
}

}  // namespace toolkit
