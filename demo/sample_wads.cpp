#include "sample_wads.hpp"

#include <algorithm>
#include <cstdint>

#include "sample_level.hpp"
#include "support/lzss_compressor.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

namespace demo {

namespace {

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

constexpr std::size_t kJaguarBase = 262144;
constexpr std::size_t kJaguarImage = 4 << 20;
constexpr std::size_t kGbaBase = 606908;
constexpr std::size_t kGbaImage = 8 << 20;
constexpr std::size_t kN64Image = 16 << 20;
constexpr std::size_t kN64WadStart = 408848;

Bytes palette() {
    Bytes p;
    for (int i = 0; i < 256; ++i) p.insert(p.end(), {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)});
    return p;
}

// A picture-like lump: runs of colours with some noise, so it compresses
// the way real graphics do.
Bytes graphic(std::size_t size, unsigned seed) {
    Bytes g(size);
    unsigned state = seed;
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        g[i] = static_cast<std::uint8_t>(((i / 7) % 16) * 8 + ((state >> 16) % 3));
    }
    return g;
}

// A level's lumps after its marker, in the order the games keep them, each
// compressed as the consoles store map lumps.
void addLevel(WadBuilder& wad, const char* marker, const LevelLumps& lumps) {
    wad.marker(marker);
    for (const auto& [name, data] : lumps) wad.compressedLump(name, data);
}

// The lumps every edition's sample has besides its level. Nintendo 64
// sprites come with palette lumps of their own (PAL and the sprite's first
// four letters).
void addCommonLumps(WadBuilder& wad, bool compressed, bool spritePalettes = false) {
    wad.marker("S_START");
    for (const char* sprite : {"TROOA1", "TROOB1", "POSSA1"}) {
        if (compressed) wad.compressedLump(sprite, graphic(900, 5));
        else wad.lump(sprite, graphic(900, 5));
    }
    if (spritePalettes) {
        wad.lump("PALTROO0", palette());
        wad.lump("PALPOSS0", palette());
    }
    wad.marker("S_END");
    wad.marker("T_START");
    unsigned seed = 9;
    for (const char* texture : {"FLOOR4", "STWAR01", "TECH04", "BRICK01", "SW1STAR"}) {
        if (compressed) wad.compressedLump(texture, graphic(4096, seed++));
        else wad.lump(texture, graphic(4096, seed++));
    }
    wad.marker("T_END");
    wad.marker("ENDOFWAD");
}

}  // namespace

std::vector<SampleFile> writeSamples(const std::filesystem::path& folder) {
    WadBuilder jaguar(ByteOrder::Big);
    jaguar.lump("PLAYPAL", palette());
    addLevel(jaguar, "MAP01", consoleLevel());
    addCommonLumps(jaguar, true);
    fixture::writeBytes(folder / "jagdoom.rom", jaguar.buildAt(kJaguarBase, kJaguarImage));

    WadBuilder gba(ByteOrder::Big);
    gba.lump("PLAYPAL", palette());
    addLevel(gba, "MAP01", consoleLevel());
    addCommonLumps(gba, true);
    fixture::writeBytes(folder / "gbadoom.gba", gba.buildAt(kGbaBase, kGbaImage));

    // The PlayStation level stands first, as in the game's own level files.
    WadBuilder psx(ByteOrder::Little);
    addLevel(psx, "MAP01", playStationLevel());
    psx.lump("PLAYPAL", palette());
    addCommonLumps(psx, true);
    fixture::writeBytes(folder / "PSXDOOM.WAD", psx.build());

    // The ROM keeps the WAD with the bytes of every pair exchanged.
    WadBuilder n64(ByteOrder::Little);
    n64.lump("PLAYPAL", palette());
    addLevel(n64, "MAP01", consoleLevel());
    addCommonLumps(n64, true, true);
    Bytes wad = n64.build();
    if (wad.size() % 2) wad.push_back(0);
    Bytes rom(kN64Image, 0xFF);
    for (std::size_t k = 0; k < wad.size(); k += 2) {
        rom[kN64WadStart + k] = wad[k + 1];
        rom[kN64WadStart + k + 1] = wad[k];
    }
    fixture::writeBytes(folder / "doom64.z64", rom);

    // A sprite's compressed stream as a loose file, for -testlump.
    fixture::writeBytes(folder / "trooa1.lzs", fixture::compress(graphic(900, 5)));

    return {
        {"jagdoom.rom", "Atari Jaguar cartridge image (4 MiB, big-endian WAD at byte 262144)"},
        {"gbadoom.gba", "Game Boy Advance ROM image (8 MiB, big-endian WAD at byte 606908)"},
        {"PSXDOOM.WAD", "PlayStation WAD (little-endian, bare)"},
        {"doom64.z64", "Nintendo 64 ROM image (16 MiB, byte-swapped WAD at byte 408848)"},
        {"trooa1.lzs", "a compressed lump stream on its own (900 bytes once expanded)"},
    };
}

}  // namespace demo
