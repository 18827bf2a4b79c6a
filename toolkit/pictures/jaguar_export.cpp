// Which lumps of a Jaguar WAD are pictures, and how each is drawn (the rules
// are listed in picture_export.hpp).

#include <map>

#include "common/text_format.hpp"
#include "toolkit/pictures/jaguar_decoders.hpp"
#include "toolkit/pictures/picture_output.hpp"
#include "toolkit/pictures/picture_reasons.hpp"

namespace toolkit::pictures {

namespace {

using common::ByteOrder;
using TextureSizes = std::map<std::string, jaguar::TextureSize>;

// The pixel lump of a sprite pair carries this name.
const char* const kPixelLumpName = ".";

// Only ASCII letters are changed.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The size of each lump by display name (the last of a name).
std::map<std::string, std::int64_t> lumpSizes(const PictureOutput& output) {
    std::map<std::string, std::int64_t> sizes;
    // A later lump of the same name overwrites an earlier one, so each name keeps the size of its
    // last lump.
    for (int i = 0; i < output.lumpCount(); ++i) sizes[output.name(i)] = output.size(i);
    return sizes;
}

// How many textures of the table have a lump that holds their pixels.
int fittingTextures(const std::map<std::string, std::int64_t>& lumps, const std::vector<jaguar::TextureSize>& sizes) {
    int fitting = 0;
    for (const jaguar::TextureSize& texture : sizes) {
        // A texture counts only when a lump of its upper-case name exists, its size is plausible,
        // and the lump holds at least width x height bytes.
        const auto lump = lumps.find(upper(texture.name));
        if (lump != lumps.end() && plausibleSize(texture.width, texture.height) &&
            static_cast<std::int64_t>(texture.width) * texture.height <= lump->second)
            ++fitting;
    }
    return fitting;
}

// TEXTURE1's sizes by upper-case name, read in the byte order whose sizes
// fit the lumps; empty without a readable TEXTURE1.
TextureSizes wallTextureSizes(PictureOutput& output) {
    // A missing TEXTURE1 is skipped silently; a TEXTURE1 that is present but fails to load gets a
    // note.
    if (output.find("TEXTURE1") < 0) return {};
    const LumpBytes texture1 = output.loadNamed("TEXTURE1", "");
    if (!texture1) {
        output.note(common::format(reason::kNoteTexture1Failed, texture1.why().c_str()));
        return {};
    }
    const auto little = jaguar::textureSizes(*texture1, ByteOrder::Little);
    const auto big = jaguar::textureSizes(*texture1, ByteOrder::Big);
    if (!little && !big) {
        output.note(reason::kNoteTexture1Unread);
        return {};
    }
    const auto lumps = lumpSizes(output);
    // -1 marks an order that could not be read, so a readable order that fits 0 textures still
    // wins over it.
    const int littleFit = little ? fittingTextures(lumps, *little) : -1;
    const int bigFit = big ? fittingTextures(lumps, *big) : -1;
    // A tie goes to little-endian. Only a readable order can win: when big is unreadable, -1 never
    // beats littleFit, and when little is unreadable, bigFit of 0 or more beats -1.
    const bool useBig = bigFit > littleFit;
    const auto& sizes = useBig ? *big : *little;
    output.note(common::format(reason::kNoteTexture1, useBig ? "big-endian" : "little-endian",
                               useBig ? bigFit : littleFit, static_cast<int>(sizes.size())));
    TextureSizes byName;
    // emplace keeps the first texture of a repeated name.
    for (const jaguar::TextureSize& texture : sizes) byName.emplace(upper(texture.name), texture);
    return byName;
}

}  // namespace

void renderJaguar(PictureOutput& output) {
    const LumpBytes playpal = output.loadNamed("PLAYPAL", reason::kNoPlaypal);
    // A missing or short PLAYPAL is not fatal: its failure goes with each picture.
    const Result<Palette> palette = playpal ? jaguar::firstRgbPalette(*playpal) : Failure{playpal.why()};
    const std::optional<LumpRange> flats = output.range("F_START", "F_END");
    const TextureSizes textures = wallTextureSizes(output);

    const int count = output.lumpCount();
    for (int i = 0; i < count; ++i) {
        const std::string name = output.name(i);
        // A pair's pixel lump is passed over by the skip below, so a "." reached here has no
        // header before it.
        if (name == kPixelLumpName) {
            output.failed(i, reason::kNoSpriteHeader);
            continue;
        }
        // Empty lumps and known non-pictures are skipped without a failure.
        if (output.size(i) <= 0 || output.isKnownNonPicture(i)) continue;

        // A lump followed by "." is always read as a pair's header, ahead of the flat and texture
        // rules.
        if (i + 1 < count && output.name(i + 1) == kPixelLumpName) {
            const LumpBytes header = output.load(i);
            const LumpBytes pixels = output.load(i + 1);
            if (!header) output.failed(i, header.why());
            else if (!pixels) output.failed(i, pixels.why());
            else output.picture(i, jaguar::spritePair(*header, *pixels), palette);
            ++i;  // the pixel lump belongs to this picture
            continue;
        }
        const bool isFlat = flats && flats->holds(i);
        const auto texture = textures.find(name);
        // A lump that is neither a flat nor a texture and has 16 bytes or fewer cannot hold pixels
        // past a full-screen header, so it is not loaded.
        if (!isFlat && texture == textures.end() && output.size(i) <= 16) continue;

        const LumpBytes lump = output.load(i);
        if (!lump) {
            // Load failures are reported only for flats and textures; any other lump was only a
            // guess.
            if (isFlat || texture != textures.end()) output.failed(i, lump.why());
            continue;
        }
        // A flat comes first, then a texture, then a full-screen picture; a lump that fits none of
        // these is skipped.
        if (isFlat) output.picture(i, jaguar::flat(*lump), palette);
        else if (texture != textures.end())
            output.picture(i, jaguar::wallTexture(*lump, texture->second.width, texture->second.height), palette);
        else if (jaguar::isFullScreenPicture(*lump))
            output.picture(i, jaguar::fullScreenPicture(*lump), palette);
    }
}

}  // namespace toolkit::pictures
