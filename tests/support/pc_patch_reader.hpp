#pragma once
// PC patches read back into pictures, every position bounds-checked: the
// tests' and the demo's way of looking at what the tools wrote, and of
// taking real pictures out of freedoom.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "support/console_pictures.hpp"

namespace fixture {

struct PcPatchPicture {
    Picture picture;  // `background` where no post covers a pixel
    std::vector<int> postsPerColumn;
    bool allCovered = true;
};

// Nothing when the patch is malformed (a table or post outside it, a post
// running past the picture's height).
std::optional<PcPatchPicture> readPcPatch(std::span<const std::uint8_t> patch, std::uint8_t background = 0);

// The picture's pixels column after column: pixel (x, y) at x * height + y.
Bytes columnMajor(const Picture& picture);

}  // namespace fixture
