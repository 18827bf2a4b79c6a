#include "sample_wads.hpp"

#include <algorithm>
#include <cstdint>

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

// One level's ten lumps after its marker, in the order the games keep them.
void addLevel(WadBuilder& wad, const char* marker, bool compressed) {
    const char* lumps[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                           "SSECTORS", "NODES", "SECTORS", "REJECT", "BLOCKMAP"};
    wad.marker(marker);
    unsigned seed = 1;
    for (const char* name : lumps) {
        const Bytes data = graphic(120 + 40 * seed, seed);
        if (compressed) wad.compressedLump(name, data);
        else wad.lump(name, data);
        ++seed;
    }
}

void addCommonLumps(WadBuilder& wad, bool compressed) {
    wad.lump("PLAYPAL", palette());
    addLevel(wad, "MAP01", compressed);
    wad.marker("S_START");
    for (const char* sprite : {"TROOA1", "TROOB1", "POSSA1"}) {
        if (compressed) wad.compressedLump(sprite, graphic(900, 5));
        else wad.lump(sprite, graphic(900, 5));
    }
    wad.marker("S_END");
    wad.marker("T_START");
    if (compressed) wad.compressedLump("FLOOR4", graphic(4096, 9));
    else wad.lump("FLOOR4", graphic(4096, 9));
    wad.marker("T_END");
    wad.marker("ENDOFWAD");
}

}  // namespace

std::vector<SampleFile> writeSamples(const std::filesystem::path& folder) {
    WadBuilder jaguar(ByteOrder::Big);
    addCommonLumps(jaguar, true);
    fixture::writeBytes(folder / "jagdoom.rom", jaguar.buildAt(kJaguarBase, kJaguarImage));

    WadBuilder gba(ByteOrder::Big);
    addCommonLumps(gba, true);
    fixture::writeBytes(folder / "gbadoom.gba", gba.buildAt(kGbaBase, kGbaImage));

    WadBuilder psx(ByteOrder::Little);
    addCommonLumps(psx, true);
    fixture::writeBytes(folder / "PSXDOOM.WAD", psx.build());

    // The ROM keeps the WAD with the bytes of every pair exchanged.
    WadBuilder n64(ByteOrder::Little);
    addCommonLumps(n64, true);
    Bytes wad = n64.build();
    if (wad.size() % 2) wad.push_back(0);
    Bytes rom(kN64Image, 0xFF);
    for (std::size_t k = 0; k < wad.size(); k += 2) {
        rom[kN64WadStart + k] = wad[k + 1];
        rom[kN64WadStart + k + 1] = wad[k];
    }
    fixture::writeBytes(folder / "doom64.z64", rom);

    return {
        {"jagdoom.rom", "Atari Jaguar cartridge image (4 MiB, big-endian WAD at byte 262144)"},
        {"gbadoom.gba", "Game Boy Advance ROM image (8 MiB, big-endian WAD at byte 606908)"},
        {"PSXDOOM.WAD", "PlayStation WAD (little-endian, bare)"},
        {"doom64.z64", "Nintendo 64 ROM image (16 MiB, byte-swapped WAD at byte 408848)"},
    };
}

}  // namespace demo
