// Which lumps of a PlayStation WAD are pictures, and with which palette
// (the rules are listed in picture_export.hpp).

#include "toolkit/pictures/picture_output.hpp"
#include "toolkit/pictures/picture_reasons.hpp"
#include "toolkit/pictures/playstation_decoders.hpp"

namespace toolkit::pictures {

namespace {
// Lumps outside the S_START, T_START and F_START ranges that are no larger than this are skipped
// without being loaded.
constexpr std::int64_t kHeaderSize = 8;
}

void renderPlayStation(PictureOutput& output) {
    // PLAYPAL is loaded once; if it is missing, the loop still runs and each picture gets a
    // Failure carrying the PLAYPAL reason in place of a palette.
    const LumpBytes playpal = output.loadNamed("PLAYPAL", reason::kNoPlaypal);
    const std::optional<LumpRange> sprites = output.range("S_START", "S_END");
    const std::optional<LumpRange> textures = output.range("T_START", "T_END");
    const std::optional<LumpRange> flats = output.range("F_START", "F_END");
    const auto within = [](const std::optional<LumpRange>& range, int i) { return range && range->holds(i); };

    for (int i = 0; i < output.lumpCount(); ++i) {
        if (output.size(i) <= 0 || output.isKnownNonPicture(i)) continue;
        const bool isSprite = within(sprites, i);
        const bool inRange = isSprite || within(textures, i) || within(flats, i);
        if (!inRange && output.size(i) <= kHeaderSize) continue;

        const LumpBytes lump = output.load(i);
        // A load failure is reported only for lumps inside a marker range; any other lump that
        // fails to load is skipped silently.
        if (!lump) {
            if (inRange) output.failed(i, lump.why());
            continue;
        }
        // Outside the ranges, a lump is output only if its bytes pass isPicture.
        if (!inRange && !playstation::isPicture(*lump)) continue;
        // The palette number comes from the lump's name, and sprites are told apart by the
        // isSprite flag.
        const Result<Palette> palette =
            playpal ? playstation::palette(*playpal, playstation::paletteNumberOf(output.name(i)), isSprite)
                    : Failure{playpal.why()};
        output.picture(i, playstation::picture(*lump), palette);
    }
}

}  // namespace toolkit::pictures
