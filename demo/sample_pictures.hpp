#pragma once
// The built-in sample pictures: one console picture file of each kind.

#include <filesystem>
#include <vector>

#include "sample_wads.hpp"

namespace demo {

// Writes the pictures into `folder` and says what each one is.
std::vector<SampleFile> writeSamplePictures(const std::filesystem::path& folder);

}  // namespace demo
