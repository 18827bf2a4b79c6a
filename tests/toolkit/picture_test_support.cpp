/*
 * Helpers shared by the picture tests. exportOf reads the WAD's directory in the edition's byte
 * order and passes the export a loader that fetches each lump by index from that same directory.
 * The other helpers reduce the resulting PictureExport to plain values that tests can compare with
 * EXPECT_EQ.
 */
#include "picture_test_support.hpp"

#include "toolkit/lump_directory.hpp"

namespace pictures_test {

PictureExport exportOf(toolkit::Mode edition, const fixture::Bytes& wad) {
    const auto traits = toolkit::traitsOf(edition);
    const toolkit::LumpDirectory directory = toolkit::LumpDirectory::fromBytes(wad, traits.order, 0);
    return toolkit::pictures::renderPictures(edition, directory,
                                             [&](int index) -> toolkit::pictures::LumpBytes { return directory.loadLump(index); });
}

std::vector<std::string> fileNames(const PictureExport& result) {
    std::vector<std::string> names;
    for (const auto& picture : result.pictures) names.push_back(picture.fileName);
    return names;
}

std::vector<std::string> failureLines(const PictureExport& result) {
    std::vector<std::string> lines;
    for (const auto& failure : result.failures) lines.push_back(failure.name + ": " + failure.why);
    return lines;
}

common::RgbaImage decodedFile(const PictureExport& result, const std::string& fileName) {
    for (const auto& picture : result.pictures)
        if (picture.fileName == fileName) return common::decodePng(picture.png).value_or(common::RgbaImage{});
    return {};
}

common::RgbaImage expected(const fixture::Picture& picture, const std::function<Rgba(std::uint8_t)>& colour) {
    common::RgbaImage image = common::RgbaImage::blank(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Rgba rgba = colour(picture.at(x, y));
            // A zero-alpha colour is skipped, so that pixel keeps the blank image's value.
            if (rgba[3] != 0) std::copy(rgba.begin(), rgba.end(), image.at(x, y));
        }
    return image;
}

}  // namespace pictures_test
