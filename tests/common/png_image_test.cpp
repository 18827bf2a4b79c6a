// PNG files written and read back through libpng.

#include <gtest/gtest.h>

#include "common/png_image.hpp"

using common::RgbaImage;

namespace {

// Fills each channel from the coordinates so neighbouring pixels differ, with alpha 0 on every
// third diagonal and 255 - x elsewhere; the casts wrap values past 255.
RgbaImage gradient(int width, int height) {
    RgbaImage image = RgbaImage::blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 255 - x);  // see-through and part see-through
        }
    return image;
}

}  // namespace

TEST(PngImage, EveryPixelAndAlphaSurvivesTheRoundTrip) {
    // Width 257 and height 300 go past one byte, beside the single-pixel case.
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{2, 300}, std::pair{257, 5}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const RgbaImage image = gradient(width, height);
        const common::PngBytes png = common::encodePng(image);
        ASSERT_EQ(png.failure, "");
        const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        ASSERT_GE(png.bytes.size(), sizeof signature);
        EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.bytes.begin()));
        // Colour type 6 (RGBA), 8 bits a channel, in the IHDR chunk.
        EXPECT_EQ(png.bytes[24], 8);
        EXPECT_EQ(png.bytes[25], 6);
        EXPECT_EQ(common::decodePng(png.bytes), image);
    }
}

TEST(PngImage, AnImageWithoutPixelsOrWithTooFewBytesIsRefusedWithAReason) {
    RgbaImage shortOfBytes = RgbaImage::blank(2, 2);
    shortOfBytes.pixels.pop_back();
    // An empty image, a zero width and a pixel vector one byte short all give no bytes and a
    // non-empty reason.
    for (const RgbaImage& image : {RgbaImage{}, RgbaImage::blank(0, 3), shortOfBytes}) {
        const common::PngBytes png = common::encodePng(image);
        EXPECT_TRUE(png.bytes.empty());
        EXPECT_NE(png.failure, "");
    }
}

TEST(PngImage, DamagedOrForeignBytesDoNotDecode) {
    const std::vector<std::uint8_t> png = common::encodePng(gradient(16, 16)).bytes;
    // Cuts at 7 and 8 end inside or just after the signature, 33 just after the IHDR chunk, and
    // size - 13 drops the 12-byte IEND chunk and one byte before it.
    for (std::size_t cut : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{33}, png.size() / 2, png.size() - 13})
        EXPECT_FALSE(common::decodePng(std::span(png).first(cut))) << "cut at " << cut;

    std::vector<std::uint8_t> badCrc = png;
    // The checksum starts at 8 + 4 + 4 + 13 = 29.
    badCrc[29] ^= 0xFF;  // the IHDR chunk's checksum
    EXPECT_FALSE(common::decodePng(badCrc));
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G', '!'};
    EXPECT_FALSE(common::decodePng(text));
}

TEST(PngImage, APictureLargerThanTheCallerAllowsIsNotDecoded) {
    const std::vector<std::uint8_t> png = common::encodePng(gradient(40, 30)).bytes;
    // The limit counts pixels: 40 * 30 = 1200 decodes, 1199 does not.
    EXPECT_FALSE(common::decodePng(png, 40 * 30 - 1));
    EXPECT_TRUE(common::decodePng(png, 40 * 30));
}
