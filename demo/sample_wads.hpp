#pragma once
// The built-in sample set: one console WAD per edition, in the form each
// game keeps it (Jaguar and GBA inside cartridge-sized images, the Nintendo
// 64 IWAD inside a cartridge image, PlayStation bare), holding a level and
// pictures drawn in code.

#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct SampleFile {
    std::string name;
    std::string what;
};

// Writes the samples into `folder` and says what each one is.
std::vector<SampleFile> writeSamples(const std::filesystem::path& folder);

}  // namespace demo
