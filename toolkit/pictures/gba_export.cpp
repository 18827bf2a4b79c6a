// Which lumps of a GBA IWAD are sprite pairs, and the palette that colours
// them (the rules are listed in picture_export.hpp).

#include <string_view>

#include "toolkit/pictures/gba_decoders.hpp"
#include "toolkit/pictures/picture_output.hpp"
#include "toolkit/pictures/picture_reasons.hpp"

namespace toolkit::pictures {

namespace {

// The data lump of a pair: the sprite name's four letters, then DATA.
bool isDataLumpName(std::string_view name) { return name.size() == 8 && name.substr(4) == "DATA"; }

Result<Palette> paletteOf(PictureOutput& output) {
    const LumpBytes playpal = output.loadNamed("PLAYPAL", reason::kNoPlaypal);
    if (!playpal) return Failure{playpal.why()};
    auto palette = gba::firstPalette(*playpal);
    if (!palette) return Failure{palette.why()};
    output.note(palette->reading == gba::PlaypalReading::RgbTriples ? reason::kNoteGbaTriples : reason::kNoteGba15Bit);
    return std::move(palette->colours);
}

}  // namespace

void renderGba(PictureOutput& output) {
    const std::optional<LumpRange> sprites = output.range("S_START", "S_END");
    if (!sprites) return;
    const Result<Palette> palette = paletteOf(output);

    for (int i = sprites->first + 1; i < sprites->last; ++i) {
        if (output.size(i) <= 0) continue;
        if (isDataLumpName(output.name(i))) {
            output.failed(i, reason::kNoSpriteLump);
            continue;
        }
        if (i + 1 >= sprites->last || !isDataLumpName(output.name(i + 1))) {
            output.failed(i, reason::kNoDataLump);
            continue;
        }
        const LumpBytes sprite = output.load(i);
        const LumpBytes data = output.load(i + 1);
        if (!sprite) output.failed(i, sprite.why());
        else if (!data) output.failed(i, data.why());
        else output.picture(i, gba::spritePair(*sprite, *data), palette);
        ++i;  // the data lump belongs to this picture
    }
}

}  // namespace toolkit::pictures
