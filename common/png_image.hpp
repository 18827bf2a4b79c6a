#pragma once
// True-colour pictures and their PNG form (8-bit RGBA, through libpng, all in
// memory).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace common {

// Four bytes a pixel (red, green, blue, alpha), row after row from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // A width x height picture, every pixel transparent black. The caller
    // keeps the size within what it means to allocate.
    static RgbaImage blank(int width, int height);
    std::uint8_t* at(int x, int y) { return pixels.data() + 4 * (static_cast<std::size_t>(y) * width + x); }
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + 4 * (static_cast<std::size_t>(y) * width + x);
    }

    bool operator==(const RgbaImage&) const = default;
};

// The PNG file of an image, or libpng's reason when it refuses it (an empty
// or inconsistent image, memory running out).
struct PngBytes {
    std::vector<std::uint8_t> bytes;
    std::string failure;  // empty when the bytes are the file
};
PngBytes encodePng(const RgbaImage& image);

// Any PNG that libpng reads, widened to 8-bit RGBA; nothing when it is not a
// readable PNG or is larger than `maxPixels`.
std::optional<RgbaImage> decodePng(std::span<const std::uint8_t> file, std::size_t maxPixels = 4096 * 4096);

}  // namespace common
