/*
 * Runs each tool with each help word and checks the status, the output's start and that nothing
 * was written beside the program; a second test shows that a help word among other arguments gets
 * no special meaning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_runner.hpp"

namespace {

// Each program copied into a folder of its own, so that one that writes
// beside itself would show it there.
struct ProgramCopy {
    fixture::TempDir dir;
    std::string command;
    // The command names the copy as ./ and its file name, and each run is given the copy's folder.
    explicit ProgramCopy(const std::string& name) : command("./" + fixture::programFileName(name)) {
        std::filesystem::copy_file(fixture::programPath(name), dir / fixture::programFileName(name));
    }
};

const char* const kPrograms[] = {
    "Tarvel", "BRASKOLT", "sprbuild", "VELMORAN", "ROSTEK",
#ifdef TOOLS_WITH_PELLITH
    "Pellith",
#endif
};

}  // namespace

TEST(HelpWordsTest, EveryProgramPrintsItsUsageAndWritesNothing) {
    for (const char* name : kPrograms) {
        // The window program is left out of builds without Qt (Windows').
        if (std::string(name) == "Pellith" && !std::filesystem::exists(fixture::programPath(name))) continue;
        ProgramCopy program(name);
        for (const char* word : {"-h", "-help", "--help", "/?"}) {
            SCOPED_TRACE(std::string(name) + " " + word);
            const auto result = fixture::runProgram(program.command, {word}, program.dir.path());
            EXPECT_EQ(result.status, 0);
            // rfind at position 0 checks that the output begins with the program's name and a
            // colon.
            EXPECT_EQ(result.out.rfind(std::string(name) + ": ", 0), 0u) << result.out;
            EXPECT_NE(result.out.find("Usage"), std::string::npos);
            // The folder still holds only the copy, so help wrote no file.
            EXPECT_EQ(program.dir.files(), std::vector<std::string>{fixture::programFileName(name)});
        }
    }
}

TEST(HelpWordsTest, AmongOtherWordsTheyAreOrdinaryWords) {
    fixture::TempDir dir;
    const auto tarvel = fixture::runProgram(fixture::programPath("Tarvel"), {"-h", "-dumplump"}, dir.path());
    EXPECT_EQ(tarvel.out, "No IWAD header found..\n");
    EXPECT_EQ(tarvel.status, 1);

    ProgramCopy velmoran("VELMORAN");
    const auto linked = fixture::runProgram(velmoran.command, {"-h", "--help"}, velmoran.dir.path());
    // VELMORAN takes -h as the ROM's path and fails to open it.
    EXPECT_EQ(linked.out, "Error: Can't open file -h\n");
    EXPECT_EQ(linked.status, 1);
}
