// A list saved by the editor is what the IWAD builder links: each item one
// lump in order, the closing record the ENDOFWAD entry.

#include <gtest/gtest.h>

#include <filesystem>

#include "editor_harness.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

namespace {

using fixture::Bytes;
namespace fs = std::filesystem;

TEST(PellithWithBraskolt, SavedListIsLinkedIntoAGbaIwad) {
    fixture::TempDir dir;
    // The builder writes GBADOOM.WAD beside itself: run a copy of it here.
    const std::string builder = dir / "BRASKOLT";
    fs::copy_file(fixture::programPath("BRASKOLT"), builder);
    fixture::writeBytes(dir / "PLAYPAL.lmp", {1, 2, 3, 4, 5});
    fixture::writeBytes(dir / "S_START.lmp", {});
    fixture::writeBytes(dir / "TROOA1.lmp", {9, 8, 7, 6, 5, 4, 3, 2});

    fixture::Editor editor;
    editor.add({QString::fromStdString(dir / "PLAYPAL.lmp"), QString::fromStdString(dir / "S_START.lmp"),
                QString::fromStdString(dir / "TROOA1.lmp")});
    editor.save(dir / "gba.dat");
    ASSERT_TRUE(editor.dialogs.messages.empty());

    const fixture::RunResult run = fixture::runProgram(builder, {dir / "gba.dat"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Saving PLAYPAL..\nSaving S_START..\nSaving TROOA1..\n"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("4 Lumps saved\n")) << run.out;

    const Bytes expected = fixture::WadBuilder(common::ByteOrder::Little)
                               .lump("PLAYPAL", {1, 2, 3, 4, 5, 0xDD, 0xDD, 0xDD})
                               .marker("S_START")
                               .lump("TROOA1", {9, 8, 7, 6, 5, 4, 3, 2})
                               .entry("ENDOFWAD", 0, 0)
                               .build();
    EXPECT_EQ(fixture::readBytes(dir / "GBADOOM.WAD"), expected);
}

}  // namespace
