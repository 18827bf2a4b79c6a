// Writes the seed inputs of every fuzz target, built with the tests' WAD
// builder: make_seeds FOLDER gives FOLDER/<target>/<seed>.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/sandbox.hpp"
#include "gbawad/lump_list.hpp"
#include "support/lzss_compressor.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/modes.hpp"
#include "toolkit/n64_codec.hpp"

namespace {

namespace fs = std::filesystem;
using fuzz::Bytes;
using fixture::WadBuilder;

// The output folder from the command line; main sets it before any seed is written.
fs::path gRoot;

// Creates the target's folder as needed; a seed of the same name is overwritten.
void seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    fs::create_directories(gRoot / target);
    std::ofstream out(gRoot / target / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Each value appears three times and grows by step, wrapping at 256: n = 7, step = 2 gives 0, 0,
// 0, 2, 2, 2, 4.
Bytes ramp(std::size_t n, unsigned step) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i / 3) * step);
    return b;
}

// A WAD of the edition's order with plain, compressed and level lumps.
Bytes consoleWad(common::ByteOrder order, bool compressed) {
    // The sprite section holds a sprite and a palette, plus a compressed sprite when compressed is
    // set; then one texture and MAP01 with its ten level lumps, all compressed or all plain.
    WadBuilder wad(order);
    wad.lump("PLAYPAL", ramp(768, 7)).marker("S_START").lump("TROOA1", ramp(40, 3)).lump("PALTROO0", ramp(32, 5));
    if (compressed) wad.compressedLump("SARGA1", ramp(64, 1));
    wad.marker("S_END").marker("T_START").lump("WALL", ramp(64, 9)).marker("T_END").marker("MAP01");
    for (const char* name : {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS", "SSECTORS", "NODES", "SECTORS",
                             "REJECT", "BLOCKMAP"}) {
        if (compressed) wad.compressedLump(name, ramp(30, 2));
        else wad.lump(name, ramp(30, 2));
    }
    return wad.build();
}

// A GBA IWAD as BRASKOLT writes it: little-endian, sprite tables, a map.
Bytes gbaIwad() {
    WadBuilder wad(common::ByteOrder::Little);
    // Entries run SPRTABLE, SPRDEF, S_START, TROOA1, TROODATA, TROOA2A8, TROODATA, S_END, so
    // T_START lands at index 8 and dumpSprites stops there after four pairs.
    wad.alignLumps(0xDD).lump("SPRTABLE", Bytes(8)).lump("SPRDEF", Bytes(44)).marker("S_START");
    wad.lump("TROOA1", ramp(20, 3)).lump("TROODATA", ramp(12, 5)).lump("TROOA2A8", {1}).lump("TROODATA", {2});
    wad.marker("S_END").marker("T_START").marker("MAP01");
    for (const char* name : {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS", "SSECTORS", "NODES", "SECTORS",
                             "REJECT", "BLOCKMAP", "LEAFS"})
        wad.lump(name, ramp(16, 4));
    return wad.build();
}

// Same order as tarvel_fuzz's kModes and mode words, so choice byte m picks the same mode there.
const toolkit::Mode kModes[] = {toolkit::Mode::Jaguar, toolkit::Mode::PlayStation, toolkit::Mode::Nintendo64,
                                toolkit::Mode::Gba};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    gRoot = argv[1];

    const Bytes data = ramp(300, 1);
    // The two size bytes go high byte first, as the expand targets read them: 300 gives {1, 44}.
    for (std::size_t n : {std::size_t{1}, std::size_t{17}, std::size_t{300}}) {
        const Bytes part(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n));
        const std::uint8_t size[] = {static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
        seed("lzss_expand_fuzz", "stream" + std::to_string(n), fuzz::joinParts(size, {}, fixture::compress(part)));
        seed("n64_expand_fuzz", "stream" + std::to_string(n), fuzz::joinParts(size, {}, toolkit::compressN64(part)));
        // The round-trip target takes the bytes bare, with no size prefix.
        seed("n64_round_trip_fuzz", "bytes" + std::to_string(n), part);
    }

    for (int m = 0; m < 4; ++m) {
        const auto order = toolkit::traitsOf(kModes[m]).order;
        for (int compressed = 0; compressed < 2; ++compressed) {
            const Bytes wad = consoleWad(order, compressed != 0);
            const std::string name = "mode" + std::to_string(m) + (compressed ? "-compressed" : "");
            for (std::uint8_t embedded : {std::uint8_t{0}, std::uint8_t{4}}) {
                // Bit 3 is always set and embedding adds bit 2: m = 2 embedded gives 2 | 4 | 8 =
                // 14.
                const std::uint8_t choice[] = {static_cast<std::uint8_t>(m | embedded | 8)};
                seed("directory_fuzz", name + "-" + std::to_string(embedded), fuzz::joinParts(choice, {}, wad));
            }
            const std::uint8_t exportChoice[] = {static_cast<std::uint8_t>(m)};
            seed("export_all_fuzz", name, fuzz::joinParts(exportChoice, {}, wad));
            seed("info_fuzz", name, wad);
            // tarvel_fuzz takes the command byte modulo the mode's command count; a = 1, b = 4,
            // the operand file is a compressed ramp and the lump name is TROOA1.
            for (std::uint8_t command = 0; command < 10; ++command) {
                const std::uint8_t choices[] = {static_cast<std::uint8_t>(m), command, 1, 4};
                seed("tarvel_fuzz", name + "-command" + std::to_string(command),
                     fuzz::joinParts(choices, {fixture::compress(ramp(24, 2)), text("TROOA1")}, wad));
            }
        }
    }
    // 5 % 6 selects -info in tarvel_fuzz; the two empty parts still carry four zero length bytes
    // each.
    const std::uint8_t info[] = {5, 0, 0, 0};
    seed("tarvel_fuzz", "info", fuzz::joinParts(info, {{}, {}}, gbaIwad()));

    const Bytes iwad = gbaIwad();
    seed("info_fuzz", "gba-iwad", iwad);
    // Even choices dump sprites; odd ones dump map choice >> 1, so 1 asks for map 0 and 3 for map
    // 1.
    for (std::uint8_t choice = 0; choice < 4; ++choice) seed("rostek_fuzz", "choice" + std::to_string(choice), fuzz::joinParts({&choice, 1}, {}, iwad));
    const std::uint8_t extra[] = {0};
    seed("velmoran_fuzz", "link", fuzz::joinParts(extra, {ramp(64, 1)}, iwad));
    // Built with an explicit length so the four zero bytes after TROO stay in the part.
    seed("sprbuild_tables_fuzz", "tables", fuzz::joinParts({}, {text(std::string("TROO\0\0\0\0", 8))}, iwad));
    // sprbuild_image_fuzz takes 4 % 5 = 4 numbers from these pairs, high byte first: 4, 4, 0 and
    // -2 (0xFFFE as 16 bits), for the 16-byte image.
    const std::uint8_t numbers[] = {4, 0, 4, 0, 4, 0, 0, 0xFF, 0xFE};
    seed("sprbuild_image_fuzz", "image", fuzz::joinParts(numbers, {}, Bytes{1, 251, 251, 2, 3, 251, 4, 5, 251, 251, 6, 7, 8, 9, 10, 251}));
    const std::vector<std::string> items = {"a.lmp", "", "S_START.lmp", "b.lmp", "c_data.lmp", "S_END.lmp"};
    // The parts fill a.lmp with 5 bytes, b.lmp with 8 and leave c_data.lmp empty; the rest is the
    // encoded list, one item empty.
    seed("braskolt_fuzz", "list", fuzz::joinParts({}, {ramp(5, 1), ramp(8, 2), {}}, gbawad::encodeLumpList(items)));
    return 0;
}
