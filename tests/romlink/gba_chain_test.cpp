// The whole GBA chain on real sprites and a real level from Debian's
// freedoom2.wad: raw pictures -> sprbuild -> lump list -> BRASKOLT ->
// VELMORAN into an 8 MiB ROM image, and ROSTEK dumping the IWAD back out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/byte_order.hpp"
#include "common/lump_names.hpp"
#include "gba_rebuild_inputs.hpp"
#include "gbawad/gba_iwad.hpp"
#include "support/program_runner.hpp"

namespace fs = std::filesystem;
using common::ByteOrder;
using fixture::Bytes;

namespace {

const char* const kChain[] = {"sprbuild", "BRASKOLT", "VELMORAN", "ROSTEK"};

Bytes padded(Bytes bytes) {
    bytes.resize((bytes.size() + 3) / 4 * 4, 0xDD);
    return bytes;
}

std::uint32_t le32(const Bytes& b, std::size_t at) { return common::load32(b.data() + at, ByteOrder::Little); }
std::uint32_t be32(const Bytes& b, std::size_t at) { return common::load32(b.data() + at, ByteOrder::Big); }

// The rebuild folder with a copy of each tool in a folder of its own.
struct Chain {
    fixture::TempDir dir;
    demo::GbaRebuildInputs inputs = demo::writeGbaRebuildInputs(dir.path());
    Chain() {
        for (const char* tool : kChain) {
            fs::create_directory(dir.path() / tool);
            fs::copy_file(fixture::programPath(tool), dir.path() / tool / fixture::programFileName(tool));
        }
        fs::create_directory(dir.path() / "ROSTEK" / "Sprites");
        fs::create_directories(dir.path() / "ROSTEK" / "Maps" / "MAP01");
    }
    fixture::RunResult run(const std::string& tool, const std::vector<std::string>& args) const {
        auto result = fixture::runProgram((dir.path() / tool / fixture::programFileName(tool)).string(), args, dir.path());
        EXPECT_EQ(result.status, 1) << tool << " said:\n" << result.out;
        return result;
    }
    Bytes read(const std::string& relative) const { return fixture::readBytes(dir.path() / relative); }
};

}  // namespace

TEST(GbaChainTest, FreedoomSpritesAndLevelComeBackOutUnchanged) {
    for (const char* tool : kChain)
        if (!fs::exists(fixture::programPath(tool))) GTEST_SKIP() << tool << " is not built";
    if (!fs::exists(demo::kFreedoomWad)) GTEST_SKIP() << "freedoom is not installed";

    Chain chain;
    ASSERT_TRUE(chain.inputs.fromFreedoom);
    for (const auto& sprite : chain.inputs.sprites)
        chain.run("sprbuild", {sprite.file, "-i", std::to_string(sprite.width), std::to_string(sprite.height),
                               std::to_string(sprite.x), std::to_string(sprite.y)});
    // A first link with empty tables fixes the lump order the tables refer to.
    fixture::writeBytes(chain.dir.path() / "sprbuild" / "SPRDEF.lmp", {});
    fixture::writeBytes(chain.dir.path() / "sprbuild" / "SPRTABLE.dat", {});
    chain.run("BRASKOLT", {"GBADOOM.lst"});
    chain.run("sprbuild", {"BRASKOLT/GBADOOM.WAD", "-s", "SPRLIST.lmp"});
    chain.run("BRASKOLT", {"GBADOOM.lst"});
    EXPECT_EQ(chain.run("VELMORAN", {"doom.gba", "BRASKOLT/GBADOOM.WAD"}).out, "");
    chain.run("ROSTEK", {"BRASKOLT/GBADOOM.WAD", "-dumpgbasprites"});
    chain.run("ROSTEK", {"BRASKOLT/GBADOOM.WAD", "-dumpmaplumps", "1"});

    // What ROSTEK wrote is what went into BRASKOLT, as the IWAD pads it.
    for (const auto& sprite : chain.inputs.sprites) {
        SCOPED_TRACE(sprite.lumpName);
        const std::string lump = sprite.lumpName + ".lmp", data = sprite.lumpName + "_data.lmp";
        const Bytes dumped = chain.read("ROSTEK/Sprites/" + lump);
        EXPECT_EQ(dumped, padded(chain.read("sprbuild/" + lump)));
        EXPECT_EQ(chain.read("ROSTEK/Sprites/" + data), padded(chain.read("sprbuild/" + data)));
        ASSERT_GE(dumped.size(), 8u);  // the picture's own size and offsets, big-endian
        EXPECT_EQ(common::load16(dumped.data(), ByteOrder::Big), sprite.width);
        EXPECT_EQ(common::load16(dumped.data() + 2, ByteOrder::Big), sprite.height);
        EXPECT_EQ(common::load16(dumped.data() + 4, ByteOrder::Big), sprite.x);
        EXPECT_EQ(common::load16(dumped.data() + 6, ByteOrder::Big), sprite.y);
    }
    // SPRTABLE and SPRDEF are the first entries, so they come out as a pair too.
    const Bytes spriteTable = chain.read("sprbuild/SPRTABLE.dat");
    EXPECT_EQ(chain.read("ROSTEK/Sprites/SPRTABLE.lmp"), padded(spriteTable));
    EXPECT_EQ(chain.read("ROSTEK/Sprites/SPRTABLE_data.lmp"), padded(chain.read("sprbuild/SPRDEF.lmp")));
    // Records run from the last list entry: POSS with one frame, then BAR1 with two.
    ASSERT_EQ(spriteTable.size(), 16u);
    EXPECT_EQ(le32(spriteTable, 0), 1u);
    EXPECT_EQ(le32(spriteTable, 4), 0u);
    EXPECT_EQ(le32(spriteTable, 8), 2u);
    EXPECT_EQ(le32(spriteTable, 12), 44u);
    for (const auto& name : chain.inputs.levelLumps) {
        SCOPED_TRACE(name);
        EXPECT_EQ(chain.read("ROSTEK/Maps/MAP01/" + name + ".lmp"), padded(chain.read("lumps/" + name + ".lmp")));
    }

    // The ROM image: unchanged but for its pointer slots, the IWAD appended
    // in its cartridge form.
    const Bytes rom = chain.read("doom.gba");
    const Bytes iwadFile = chain.read("BRASKOLT/GBADOOM.WAD");
    const Bytes linked = chain.read("VELMORAN/GBADOOM.GBA");
    ASSERT_EQ(linked.size(), rom.size() + iwadFile.size());
    const auto iwad = gbawad::readGbaIwad(iwadFile).iwad;
    ASSERT_TRUE(iwad);
    auto position = [&](const char* name) {
        const int i = iwad->findFirst(name);
        EXPECT_GE(i, 0) << name;
        return i < 0 ? 0u : static_cast<std::uint32_t>(iwad->entries[static_cast<std::size_t>(i)].position);
    };
    const std::uint32_t base = 0x08800000;
    EXPECT_EQ(position("SPRTABLE"), 12u);
    Bytes expectedRom = rom;
    for (const auto& [slot, value] : std::vector<std::pair<std::size_t, std::uint32_t>>{
             {0x4E38, base}, {0x1F30, base + 12}, {0x14658, base + 12}, {0x14834, base + 12}, {0x6C76D0, base + position("LEAFS")}})
        common::store32(expectedRom.data() + slot, value, ByteOrder::Little);
    EXPECT_TRUE(std::equal(expectedRom.begin(), expectedRom.end(), linked.begin())) << "the image outside its slots changed";

    const Bytes cartridge(linked.begin() + static_cast<std::ptrdiff_t>(rom.size()), linked.end());
    EXPECT_EQ(std::string(cartridge.begin(), cartridge.begin() + 4), "SWAD");
    EXPECT_EQ(be32(cartridge, 4), static_cast<std::uint32_t>(iwad->lumpCount()));
    const std::uint32_t directory = be32(cartridge, 8);
    ASSERT_EQ(directory, static_cast<std::uint32_t>(iwad->header.directoryOffset));
    for (std::size_t i = 0; i < iwad->entries.size(); ++i) {
        SCOPED_TRACE(iwad->name(static_cast<int>(i)));
        const std::size_t at = directory + 16 * i;
        EXPECT_EQ(be32(cartridge, at), static_cast<std::uint32_t>(iwad->entries[i].position));
        EXPECT_EQ(be32(cartridge, at + 4), static_cast<std::uint32_t>(iwad->entries[i].size));
        EXPECT_TRUE(std::equal(cartridge.begin() + static_cast<std::ptrdiff_t>(at + 8), cartridge.begin() + static_cast<std::ptrdiff_t>(at + 16),
                               iwadFile.begin() + static_cast<std::ptrdiff_t>(at + 8)));
    }
    // The lump data as BRASKOLT wrote it, but for SPRTABLE's first-frame
    // offsets, which became cartridge addresses of SPRDEF's records.
    Bytes expectedData(iwadFile.begin(), iwadFile.begin() + directory);
    for (std::size_t r = 0; r < spriteTable.size() / 8; ++r) {
        std::uint8_t* field = expectedData.data() + 12 + 8 * r + 4;
        common::store32(field, common::load32(field, ByteOrder::Little) + base + position("SPRDEF"), ByteOrder::Little);
    }
    EXPECT_TRUE(std::equal(expectedData.begin() + 12, expectedData.end(), cartridge.begin() + 12)) << "the lump data differs";
}

namespace {

// The shell block of README.md that follows the comment naming the demo's
// stage that runs it.
std::string readmeRebuildBlock() {
    std::ifstream readme(std::string(TOOLS_SOURCE_DIR) + "/README.md");
    std::string line, block;
    bool found = false, inside = false;
    while (std::getline(readme, line)) {
        if (!found) {
            found = line.find("demo/steps/65-readme-gba-chain.sh") != std::string::npos;
        } else if (!inside) {
            inside = line.rfind("```sh", 0) == 0;
        } else if (line.rfind("```", 0) == 0) {
            return block;
        } else {
            block += line + "\n";
        }
    }
    return {};
}

}  // namespace

TEST(GbaChainTest, TheReadmesRebuildRunsAsPrinted) {
    for (const char* tool : {"Tarvel", "sprbuild", "BRASKOLT", "VELMORAN", "ROSTEK"})
        if (!fs::exists(fixture::programPath(tool))) GTEST_SKIP() << tool << " is not built";
    const std::string block = readmeRebuildBlock();
    ASSERT_FALSE(block.empty()) << "no rebuild block in README.md";

    // An empty folder but for the game's ROM image; the programs on PATH.
    fixture::TempDir inputs, folder;
    demo::writeGbaRebuildInputs(inputs.path());
    fs::copy_file(inputs.path() / "doom.gba", folder.path() / "doom.gba");
    fixture::writeBytes(inputs.path() / "block.sh", Bytes(block.begin(), block.end()));
    const std::string path = fs::path(fixture::programPath("Tarvel")).parent_path().string() + ":/usr/bin:/bin";
    const auto result =
        fixture::runProgram("/usr/bin/env", {"PATH=" + path, "bash", inputs / "block.sh"}, folder.path());
    SCOPED_TRACE(result.out);
    for (const char* failure : {"Error", "Can't", "Invalid", "Main:", "M_Clear", "not found"})
        EXPECT_EQ(result.out.find(failure), std::string::npos) << failure;

    // The new IWAD holds every lump the game's WAD held, in order (the lumps
    // taken expanded lose their compression flag), with the new picture in
    // place of the old, and the ROM image carries it.
    const Bytes rom = fixture::readBytes(folder.path() / "doom.gba");
    const Bytes iwadFile = fixture::readBytes(folder.path() / "BRASKOLT" / "GBADOOM.WAD");
    const auto iwad = gbawad::readGbaIwad(iwadFile).iwad;
    const auto game = gbawad::readGbaIwad(fixture::readBytes(folder.path() / "GBADOOM.wad")).iwad;
    ASSERT_TRUE(iwad && game);
    ASSERT_EQ(iwad->lumpCount(), game->lumpCount());
    for (std::size_t i = 0; i < iwad->entries.size(); ++i)
        EXPECT_EQ(common::displayName(iwad->entries[i].name.data()), common::displayName(game->entries[i].name.data()))
            << i;
    const auto newPicture = padded(fixture::readBytes(folder.path() / "sprbuild" / "POSSA1.lmp"));
    const auto& entry = iwad->entries[static_cast<std::size_t>(iwad->findFirst("POSSA1"))];
    EXPECT_EQ(Bytes(iwadFile.begin() + entry.position, iwadFile.begin() + entry.position + entry.size), newPicture);
    EXPECT_EQ(fixture::readBytes(folder.path() / "VELMORAN" / "GBADOOM.GBA").size(), rom.size() + iwadFile.size());
}
