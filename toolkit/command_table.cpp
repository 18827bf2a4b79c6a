#include "toolkit/commands.hpp"

namespace toolkit {

namespace {

constexpr Command kJaguar[] = {
    {"-dumpwad", nullptr},  {"-convertpatch", nullptr}, {"-maketexturelump", nullptr}, {"-dumpmap", nullptr},
    {"-dumpsprite", nullptr}, {"-dumplump", nullptr},   {"-dumptexturelist", nullptr},
};

constexpr Command kPlayStation[] = {
    {"-dumpmap", nullptr}, {"-dumplump", nullptr}, {"-dumplist", nullptr}, {"-convertpsximage", nullptr},
};

constexpr Command kNintendo64[] = {
    {"-dumplumplist", nullptr}, {"-makebat", nullptr},  {"-makebat2", nullptr},
    {"-testlump", nullptr},     {"-dumplump", nullptr}, {"-convertsprite", nullptr},
};

constexpr Command kGba[] = {
    {"-dumpwad", nullptr},    {"-convertpatch", nullptr}, {"-maketexturelump", nullptr},
    {"-dumpmap", nullptr},    {"-dumpsprite", nullptr},   {"-dumplump", nullptr},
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
