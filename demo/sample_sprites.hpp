#pragma once
// Sample raw images for the sprite builder: a monster seen from five angles
// (three of them also used mirrored) plus a frame for all angles, and an
// item; each image column by column, 251 where it is transparent.

#include <filesystem>
#include <string>
#include <vector>

#include "sample_wads.hpp"

namespace demo {

// Writes the images into `folder`, with "sprites.txt" (one line per image:
// file width height x-offset y-offset, in lump order) and the sprite name
// list "SPRLIST.lmp".
std::vector<SampleFile> writeSampleSprites(const std::filesystem::path& folder);

}  // namespace demo
