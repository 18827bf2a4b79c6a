#pragma once
// Running the picture export over a WAD built in code, and reading its PNGs
// back with libpng.

#include <functional>
#include <string>
#include <vector>

#include "common/png_image.hpp"
#include "support/console_pictures.hpp"
#include "toolkit/modes.hpp"
#include "toolkit/pictures/picture_export.hpp"

namespace pictures_test {

using toolkit::pictures::PictureExport;
using toolkit::pictures::Rgba;

// The export of `wad`, each lump loaded (and expanded) by the toolkit's
// directory reader in the edition's byte order.
PictureExport exportOf(toolkit::Mode edition, const fixture::Bytes& wad);

std::vector<std::string> fileNames(const PictureExport& result);
// "NAME: why" for each failure, in order.
std::vector<std::string> failureLines(const PictureExport& result);

// The PNG of that file name read back with libpng; an empty image when the
// export has no such file or it does not decode.
common::RgbaImage decodedFile(const PictureExport& result, const std::string& fileName);

// The picture with each index replaced by `colour(index)`; a colour whose
// alpha is 0 is expected as transparent black.
common::RgbaImage expected(const fixture::Picture& picture, const std::function<Rgba(std::uint8_t)>& colour);

}  // namespace pictures_test
