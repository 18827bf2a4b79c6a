// Levels of Debian's freedoom package, rebuilt into each console layout and
// converted back: the result must hold the original PC lumps byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/byte_buffer.hpp"
#include "common/file_io.hpp"
#include "common/wad_format.hpp"
#include "support/per_os.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/lump_directory.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {
const std::string kTarvel = fixture::programPath("Tarvel");
const char* const kFreedoom = fixture::kFreedoomWad;
const char* const kZdbsp = "/usr/bin/zdbsp";
const char* const kLevels[] = {"MAP01", "MAP07", "MAP15"};
const char* const kLumpNames[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                                  "SSECTORS", "NODES",   "SECTORS",  "REJECT",   "BLOCKMAP"};

using Lumps = std::vector<std::pair<std::string, Bytes>>;

// The ten lumps after a level's marker in the PC IWAD.
Lumps pcLevel(const toolkit::LumpDirectory& iwad, const std::string& marker) {
    // A missing marker yields an empty list, which the callers' size assertions then report.
    const int at = iwad.findLump(marker);
    Lumps lumps;
    if (at < 0) return lumps;
    // The ten lumps are taken by position straight after the marker; the callers check their names
    // against kLumpNames.
    for (int k = 1; k <= 10; ++k) lumps.emplace_back(iwad.displayName(at + k), iwad.loadLump(at + k));
    return lumps;
}

// The lumps of a PWAD as its directory lists them.
Lumps readPwad(const Bytes& file) {
    const common::ByteReader in(file, ByteOrder::Little);
    const auto header = common::wad::readHeader(in, 0);
    Lumps lumps;
    if (!header) return lumps;
    // Directory entries are 16 bytes each, starting at the directory offset. Reading stops at the
    // first entry that can't be read, and an entry whose data lies outside the file keeps its name
    // with empty data.
    for (std::int32_t i = 0; i < header->lumpCount; ++i) {
        const auto entry = common::wad::readEntry(in, static_cast<std::size_t>(header->directoryOffset) + 16u * i);
        if (!entry) break;
        const auto data = in.bytes(static_cast<std::size_t>(entry->position), static_cast<std::size_t>(entry->size));
        // The 8-byte name field need not end in a zero, so strnlen caps the name at 8 characters.
        const std::string name(reinterpret_cast<const char*>(entry->name.data()),
                               strnlen(reinterpret_cast<const char*>(entry->name.data()), 8));
        lumps.emplace_back(name, data ? Bytes(data->begin(), data->end()) : Bytes{});
    }
    return lumps;
}

// PC vertexes as the PlayStation keeps them: 16.16 fixed point, with half a
// unit of fraction away from zero so the conversion must truncate it off.
Bytes psxVertexes(const Bytes& pc) {
    common::ByteWriter out(ByteOrder::Little);
    // Each 16-bit PC coordinate becomes one 32-bit value; an odd last byte is ignored.
    for (std::size_t i = 0; i + 2 <= pc.size(); i += 2) {
        const std::int32_t whole = common::loadI16(pc.data() + i, ByteOrder::Little);
        // For example, -3 becomes -3 * 65536 - 32767 = -229375. Truncating toward zero gives back
        // -3, but rounding down would give -4, so the round trip fails unless the conversion
        // truncates.
        const std::int32_t fraction = whole < 0 ? -0x7FFF : whole > 0 ? 0x7FFF : 0;
        out.i32(whole * 65536 + fraction);
    }
    return out.take();
}

// PC sectors as the PlayStation keeps them: light as a byte followed by a
// colour index, special at 22, tag at 24, flags at 26.
Bytes psxSectors(const Bytes& pc) {
    Bytes out;
    // Each 26-byte PC sector becomes 28 bytes; a trailing partial sector is dropped.
    for (std::size_t i = 0; i + 26 <= pc.size(); i += 26) {
        Bytes s(28, 0);
        std::memcpy(s.data(), pc.data() + i, 20);
        // Only the low byte of the 16-bit PC light level is kept, so this check flags any level
        // that would not survive.
        EXPECT_LE(common::load16(pc.data() + i + 20, ByteOrder::Little), 255) << "light level of sector " << i / 26;
        s[20] = pc[i + 20];
        // The colour index is the low byte of the sector number, and the conversion back must
        // discard it for the lumps to match.
        s[21] = static_cast<std::uint8_t>(i / 26);
        std::memcpy(s.data() + 22, pc.data() + i + 22, 4);
        // These filler flag bytes must not leak into the PC sector either.
        s[26] = 0x5A;
        s[27] = 0xA5;
        out.insert(out.end(), s.begin(), s.end());
    }
    return out;
}

bool haveFreedoom() {
    if (std::filesystem::exists(kFreedoom)) return true;
    // A missing file fails the test rather than skipping it.
    ADD_FAILURE() << kFreedoom << " is missing: scripts/setup.sh installs Debian's freedoom package";
    return false;
}
}  // namespace

TEST(RealLevelsTest, FreedoomLevelsSurviveEachConsoleLayout) {
    if (!haveFreedoom()) return;
    const auto iwad = toolkit::LumpDirectory::fromBytes(*common::readFile(kFreedoom), ByteOrder::Little, 0);
    for (const char* marker : kLevels) {
        SCOPED_TRACE(marker);
        const Lumps pc = pcLevel(iwad, marker);
        ASSERT_EQ(pc.size(), 10u);
        for (std::size_t k = 0; k < 10; ++k) ASSERT_EQ(pc[k].first, kLumpNames[k]);
        // The level number without the MAP prefix, passed to -dumpmap: MAP07 gives "07".
        const std::string number = std::string(marker).substr(3);

        // Jaguar and GBA: big-endian, every lump compressed, inside cartridge images.
        WadBuilder console(ByteOrder::Big);
        // In this layout the level follows a PLAYPAL lump; the PlayStation layout below has no
        // PLAYPAL and starts with the marker.
        console.lump("PLAYPAL", Bytes(768, 0)).marker(marker);
        for (const auto& [name, data] : pc) console.compressedLump(name, data);
        // PlayStation: little-endian, the level first, records in their console form, LEAFS after.
        WadBuilder psx(ByteOrder::Little);
        psx.marker(marker);
        for (const auto& [name, data] : pc) {
            Bytes stored = data;
            if (name == "VERTEXES") stored = psxVertexes(data);
            if (name == "SECTORS") stored = psxSectors(data);
            psx.compressedLump(name, stored);
        }
        // This lump exists only on the PlayStation, and the dump must carry its bytes through
        // unchanged after the ten PC lumps.
        psx.compressedLump("LEAFS", Bytes(64, 0x11));

        fixture::TempDir dir;
        // One builder serves both cartridge files, which differ only in the buildAt arguments.
        fixture::writeBytes(dir / "jagdoom.rom", console.buildAt(262144, 4 << 20));
        fixture::writeBytes(dir / "gbadoom.gba", console.buildAt(606908, 8 << 20));
        fixture::writeBytes(dir / "PSXDOOM.WAD", psx.build());

        const struct {
            std::vector<std::string> args;
            std::string output;
        } runs[] = {
            {{"./jagdoom.rom", "-dumpmap", number}, std::string(marker) + ".wad"},
            {{"-gbawadformat", "./gbadoom.gba", "-dumpmap", number}, std::string(marker) + ".wad"},
            {{"-psxwadformat", "./PSXDOOM.WAD", "-dumpmap", number}, "PSX" + std::string(marker) + ".wad"},
        };
        for (const auto& run : runs) {
            SCOPED_TRACE(run.args[0]);
            const auto result = fixture::runProgram(kTarvel, run.args, dir.path());
            EXPECT_EQ(result.out, "");
            ASSERT_EQ(result.status, 0);
            const Lumps out = readPwad(fixture::readBytes(dir / run.output));
            const bool playStation = run.args[0] == "-psxwadformat";
            // The dump holds the marker, the ten lumps and ENDOFWAD, making 12 entries. The
            // PlayStation dump has 13, with LEAFS at index 11.
            ASSERT_EQ(out.size(), playStation ? 13u : 12u);
            EXPECT_EQ(out.front(), (std::pair<std::string, Bytes>(marker, {})));
            EXPECT_EQ(out.back(), (std::pair<std::string, Bytes>("ENDOFWAD", {})));
            for (std::size_t k = 0; k < 10; ++k) {
                SCOPED_TRACE(pc[k].first);
                // Entry k + 1 must match PC lump k in both name and bytes, so the vertex
                // fractions, sector colour indices and filler flags must all be gone.
                EXPECT_TRUE(out[k + 1] == pc[k]);
            }
            if (playStation) {
                EXPECT_EQ(out[11], (std::pair<std::string, Bytes>("LEAFS", Bytes(64, 0x11))));
            }
        }
    }
}

TEST(RealLevelsTest, ANodeBuilderAcceptsAConvertedLevel) {
    SKIP_ON_WINDOWS("Debian's zdbsp, a Linux program");
    if (!haveFreedoom()) return;
    if (!std::filesystem::exists(kZdbsp)) {
        ADD_FAILURE() << kZdbsp << " is missing: scripts/setup.sh installs Debian's zdbsp package";
        return;
    }
    const auto iwad = toolkit::LumpDirectory::fromBytes(*common::readFile(kFreedoom), ByteOrder::Little, 0);
    const Lumps pc = pcLevel(iwad, "MAP01");
    ASSERT_EQ(pc.size(), 10u);
    WadBuilder jaguar(ByteOrder::Big);
    jaguar.marker("MAP01");
    for (const auto& [name, data] : pc) jaguar.compressedLump(name, data);
    fixture::TempDir dir;
    fixture::writeBytes(dir / "jagdoom.rom", jaguar.buildAt(262144));
    ASSERT_EQ(fixture::runProgram(kTarvel, {"./jagdoom.rom", "-dumpmap", "1", "-renametextures"}, dir.path()).status, 0);

    // zdbsp reads the dumped MAP01.wad and writes rebuilt.wad; its printed output explains a
    // failing status.
    const auto built = fixture::runProgram(kZdbsp, {"-q", "-t", "-o", "rebuilt.wad", "MAP01.wad"}, dir.path());
    EXPECT_EQ(built.status, 0) << built.out;
    const Lumps rebuilt = readPwad(fixture::readBytes(dir / "rebuilt.wad"));
    // The rebuilt file must hold the marker plus the ten lumps in the same order, so that
    // rebuilt[k + 1] lines up with pc[k].
    ASSERT_GE(rebuilt.size(), 11u);
    EXPECT_EQ(rebuilt[0].first, "MAP01");
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(rebuilt[k + 1].first, kLumpNames[k]);
    // Things and sectors pass through the node builder as they were, and it
    // keeps every line (it may renumber vertexes).
    EXPECT_TRUE(rebuilt[1].second == pc[0].second);
    EXPECT_TRUE(rebuilt[8].second == pc[7].second);
    EXPECT_EQ(rebuilt[2].second.size(), pc[1].second.size());
    EXPECT_FALSE(rebuilt[7].second.empty());  // fresh nodes
}
