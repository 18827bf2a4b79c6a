/*
 * Hands a whole-WAD picture export to the chosen edition's walk. That walk reports each picture,
 * failure and note through a PictureOutput built over the directory, loader and sink. The
 * gathering overload passes a sink that appends every outcome to a PictureExport in the order the
 * walk emits them. Lump names also become file-name stems here, with the compression flag cleared
 * and unsafe bytes escaped as %XX.
 */
#include "toolkit/pictures/picture_export.hpp"

#include <string_view>

#include "common/text_format.hpp"
#include "common/wad_format.hpp"
#include "toolkit/pictures/picture_output.hpp"

namespace toolkit::pictures {

namespace {

class Gathered : public PictureSink {
public:
    void exported(ExportedPicture picture) override { result.pictures.push_back(std::move(picture)); }
    void failed(FailedPicture failure) override { result.failures.push_back(std::move(failure)); }
    void note(std::string text) override { result.notes.push_back(std::move(text)); }

    PictureExport result;
};

// Only bytes 0x21 to 0x7E outside the listed characters are kept as they are. Blanks, control
// bytes, high bytes and the listed characters are escaped; for example '/' becomes %2F.
bool safeInFileName(std::uint8_t c) {
    constexpr std::string_view kUnsafe = "/\\:*?\"<>|%";
    return c > 0x20 && c < 0x7F && kUnsafe.find(static_cast<char>(c)) == std::string_view::npos;
}

}  // namespace

void renderPictures(Mode edition, const LumpDirectory& directory, const LumpLoader& load, PictureSink& sink) {
    PictureOutput output(directory, load, sink);
    switch (edition) {
        case Mode::Jaguar: return renderJaguar(output);
        case Mode::PlayStation: return renderPlayStation(output);
        case Mode::Nintendo64: return renderNintendo64(output);
        case Mode::Gba: return renderGba(output);
    }
}

PictureExport renderPictures(Mode edition, const LumpDirectory& directory, const LumpLoader& load) {
    Gathered gathered;
    renderPictures(edition, directory, load, gathered);
    return std::move(gathered.result);
}

std::string printableLumpName(const std::uint8_t* rawName) {
    std::string name;
    for (std::size_t i = 0; i < common::wad::kNameSize; ++i) {
        std::uint8_t c = rawName[i];
        // Only the first byte carries the compression flag. It is cleared before the zero test, so
        // a first byte holding nothing but the flag ends the name there, leaving it empty.
        if (i == 0) c &= static_cast<std::uint8_t>(~common::wad::kCompressedFlag);
        if (c == 0) break;
        if (safeInFileName(c)) name.push_back(static_cast<char>(c));
        else name += common::format("%%%02X", unsigned{c});
    }
    return name;
}

std::string lumpFileStem(int index, const std::uint8_t* rawName) {
    // Index 7 gives 0007_, and index 12345 gives 12345_: %04d pads but never truncates.
    return common::format("%04d_", index) + printableLumpName(rawName);
}

}  // namespace toolkit::pictures
