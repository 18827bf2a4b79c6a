// Which lumps of a Nintendo 64 WAD are pictures, and where each finds its
// palette (the rules are listed in picture_export.hpp).

#include <array>
#include <string_view>

#include "common/text_format.hpp"
#include "toolkit/pictures/nintendo64_decoders.hpp"
#include "toolkit/pictures/picture_output.hpp"
#include "toolkit/pictures/picture_reasons.hpp"

namespace toolkit::pictures {

namespace {

// Graphics after T_END that have the sprite layout.
bool hasSpriteLayout(std::string_view name) {
    // Names are compared whole against the flag-cleared, upper-case name. Only JPMSG is matched by
    // prefix, so any name that starts with JPMSG counts.
    constexpr std::array<std::string_view, 6> kNames = {"SFONT", "STATUS", "SPACE", "MOUNTA", "MOUNTB", "MOUNTC"};
    for (std::string_view sprite : kNames)
        if (name == sprite) return true;
    return name.starts_with("JPMSG");
}

// A sprite whose palette sits in its own lump is drawn at once. Otherwise the palette lump is
// counted back from this sprite's index, then loaded and decoded. Any failure on that way is
// reported against the sprite, not against the palette lump.
void renderSprite(PictureOutput& output, int index, const std::vector<std::uint8_t>& lump) {
    const auto header = nintendo64::spriteHeader(lump);
    if (!header) return output.failed(index, header.why());
    const std::optional<int> distance = header->paletteLumpDistance();
    if (!distance) return output.picture(index, nintendo64::sprite(lump, *header));

    // A distance of 3 from lump 120 reads lump 117. A distance reaching before lump 0 is reported
    // with the distance itself.
    const int paletteIndex = index - *distance;
    if (paletteIndex < 0)
        return output.failed(index, common::format(reason::kExternalPaletteMissing, *distance));
    const LumpBytes paletteBytes = output.load(paletteIndex);
    // A load failure is carried into the same Result type, so the one check below covers both
    // loading and decoding.
    const auto palette = paletteBytes ? nintendo64::paletteLump(*paletteBytes) : Failure{paletteBytes.why()};
    if (!palette)
        return output.failed(index, common::format(reason::kPaletteLumpFailed,
                                                   printableLumpName(output.rawName(paletteIndex)).c_str(),
                                                   palette.why().c_str()));
    output.picture(index, nintendo64::sprite(lump, *header, *palette));
}

// Each palette the texture carries gives one PNG: k = 0 is NNNN_NAME.png, k = 1 is
// NNNN_NAME.1.png, and so on. A texture that fails to decode gives one failure line and no
// pictures.
void renderTexture(PictureOutput& output, int index, const std::vector<std::uint8_t>& lump) {
    const auto images = nintendo64::texture(lump);
    if (!images) return output.failed(index, images.why());
    for (std::size_t k = 0; k < images->size(); ++k) output.picture(index, (*images)[k], static_cast<int>(k));
}

void renderGraphic(PictureOutput& output, int index, const std::vector<std::uint8_t>& lump) {
    const std::string name = output.name(index);
    // Only CLOUD is read with sprite-style interleaved odd rows.
    const auto graphic = nintendo64::graphic(lump, name == "CLOUD");
    if (!graphic) return output.failed(index, graphic.why());
    // The note goes to the sink before the picture does, and names the lump as its file name does.
    if (graphic->greyRamp) output.note(common::format(reason::kNoteGreyRamp, printableLumpName(output.rawName(index)).c_str()));
    output.picture(index, graphic->image);
}

}  // namespace

// Each lump is classed by the first rule it meets, in this order, so a name such as STATUS inside
// T_START..T_END is drawn as a texture, not a sprite. Without a T_END marker no lump is a graphic.
// A range lacking either marker, or ending before it starts, holds no lump.
void renderNintendo64(PictureOutput& output) {
    const std::optional<LumpRange> sprites = output.range("S_START", "S_END");
    const std::optional<LumpRange> textures = output.range("T_START", "T_END");
    const int texturesEnd = output.find("T_END");

    for (int i = 0; i < output.lumpCount(); ++i) {
        // Empty lumps and names from the non-picture list are skipped before anything is loaded.
        if (output.size(i) <= 0 || output.isKnownNonPicture(i)) continue;
        const std::string name = output.name(i);
        enum class Kind { Sprite, Texture, Graphic } kind;
        if (sprites && sprites->holds(i)) {
            // PAL... lumps in the sprite range are palettes; they are read only through the
            // sprites that point back to them.
            if (name.starts_with("PAL")) continue;
            kind = Kind::Sprite;
        } else if (textures && textures->holds(i)) {
            kind = Kind::Texture;
        } else if (hasSpriteLayout(name)) {
            kind = Kind::Sprite;
        } else if (texturesEnd >= 0 && i > texturesEnd && !name.starts_with("MAP") && !name.starts_with("DEMO")) {
            kind = Kind::Graphic;
        } else {
            continue;
        }

        // A lump that fails to load is reported under its own index, and the walk goes on with the
        // next lump.
        const LumpBytes lump = output.load(i);
        if (!lump) {
            output.failed(i, lump.why());
            continue;
        }
        switch (kind) {
            case Kind::Sprite: renderSprite(output, i, *lump); break;
            case Kind::Texture: renderTexture(output, i, *lump); break;
            case Kind::Graphic: renderGraphic(output, i, *lump); break;
        }
    }
}

}  // namespace toolkit::pictures
