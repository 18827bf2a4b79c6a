/*
 * Implements PictureOutput, the helper every edition's walk goes through. It looks lumps up by
 * name, finds marker ranges and turns loader exceptions into failure Results. It also converts
 * decoded pictures into PNG bytes with a file name before handing them to the sink. A failure from
 * loading, decoding, painting or PNG encoding ends as one FailedPicture under the lump's printable
 * name, so a walk only reports it and moves on.
 */
#include "toolkit/pictures/picture_output.hpp"

#include <array>

#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "toolkit/lump_extract.hpp"
#include "toolkit/pictures/picture_reasons.hpp"

namespace toolkit::pictures {

namespace {

// Each entry is compared whole against the flag-cleared, upper-case name, so only exact matches
// count.
constexpr std::array<std::string_view, 17> kNonPictures = {
    "THINGS",  "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",     "SSECTORS", "NODES",  "SECTORS", "REJECT",
    "BLOCKMAP", "LEAFS",   "PLAYPAL",  "CRYPAL",   "COLORMAP", "TEXTURE1", "TEXTURE2", "PNAMES"};

// A ToolError's line without its line end.
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // All trailing CR and LF bytes are removed, in any order, so the reason stays one line as
    // FailedPicture requires.
    return text;
}

}  // namespace

int PictureOutput::find(std::string_view name) const { return findTypedLump(directory_, std::string(name)); }

std::optional<LumpRange> PictureOutput::range(std::string_view start, std::string_view end) const {
    const LumpRange found{find(start), find(end)};
    // A missing end marker gives last -1, and an end at or before the start is refused too. So
    // holds() only ever sees first < last, and a missing start also gives no range.
    if (found.first < 0 || found.last <= found.first) return std::nullopt;
    return found;
}

bool PictureOutput::isKnownNonPicture(int index) const {
    const std::string lumpName = name(index);
    for (std::string_view other : kNonPictures)
        if (lumpName == other) return true;
    return false;
}

LumpBytes PictureOutput::load(int index) const {
    try {
        // Only common::ToolError is caught; its text becomes the reason, with line ends stripped.
        return load_(index);
    } catch (const common::ToolError& error) {
        return Failure{oneLine(error.what())};
    }
}

LumpBytes PictureOutput::loadNamed(std::string_view lumpName, const char* missingReason) const {
    const int index = find(lumpName);
    if (index < 0) return Failure{missingReason};
    LumpBytes bytes = load(index);
    // The reason names the lump first, as in "PLAYPAL: " followed by the loader's line.
    if (!bytes) return Failure{common::format(reason::kNamedLumpFailed, std::string(lumpName).c_str(), bytes.why().c_str())};
    return bytes;
}

void PictureOutput::picture(int index, const Result<common::RgbaImage>& image, int variant) {
    if (!image) return failed(index, image.why());
    common::PngBytes png = common::encodePng(*image);
    if (!png.failure.empty()) return failed(index, common::format(reason::kPngFailed, png.failure.c_str()));
    std::string fileName = lumpFileStem(index, directory_.rawName(index));
    // Variant 0 keeps the plain name, while variant 2 of lump 5 named WALL becomes
    // 0005_WALL.2.png.
    if (variant > 0) fileName += "." + std::to_string(variant);
    sink_.exported({index, fileName + ".png", std::move(png.bytes)});
}

void PictureOutput::picture(int index, const Result<IndexedPicture>& indexed, const Result<Palette>& palette) {
    if (!indexed) return failed(index, indexed.why());
    // When both fail, the picture's own failure is the one reported. A paint failure (an index
    // past the palette) reaches the sink through the first overload as variant 0.
    if (!palette) return failed(index, palette.why());
    picture(index, paint(*indexed, *palette));
}

void PictureOutput::failed(int index, std::string why) {
    sink_.failed({index, printableLumpName(directory_.rawName(index)), std::move(why)});
}

}  // namespace toolkit::pictures
