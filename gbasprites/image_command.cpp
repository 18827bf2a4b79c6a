// sprbuild -i: a sprite pair from a raw image.

#include "common/file_io.hpp"
#include "common/native_file.hpp"
#include "common/lump_names.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbasprites/commands.hpp"
#include "common/decimal_word.hpp"
#include "gbasprites/messages.hpp"
#include "gbasprites/output_pair.hpp"
#include "gbasprites/picture_name.hpp"
#include "gbasprites/sprite_pair.hpp"

namespace gbasprites {

namespace {

using common::ToolError;

// The arguments are the program path, the image and the option, then width, height, x offset and y
// offset from index 3 on.
constexpr std::size_t kWidthArg = 3;
// The k-th message is printed when args[kWidthArg + k] is absent, so only the first missing number
// is reported.
constexpr const char* kMissingNumber[] = {msg::kSpecifyWidth, msg::kSpecifyHeight, msg::kSpecifyXOffset,
                                          msg::kSpecifyYOffset};

// The sprite name comes from the image's path and goes into both output paths, so a name that
// cannot be a file name ends the run.
std::string spriteNameOf(const std::string& imagePath) {
    const std::string sprite = nameText(common::lumpNameFromPath(imagePath));
    if (!common::isSafeFileName(sprite))
        throw ToolError(common::format(msg::kUnsafeName, common::printableName(sprite).c_str()));
    return sprite;
}


// The limits of the formats: a failed check removes both outputs.
void checkImage(const SpriteGeometry& g, const std::string& imagePath, std::size_t imageSize) {
    if (g.width < 1) throw ToolError(common::format(msg::kBadWidth, static_cast<long long>(g.width)));
    if (g.height < 1 || g.height > kMaxHeight)
        throw ToolError(common::format(msg::kBadHeight, static_cast<long long>(g.height)));
    // Comparing width with imageSize / height avoids a multiplication, and height is at least 1
    // here. With 10 bytes and a height of 3 the bound is 3: width 3 (9 pixels) passes, width 4 (12
    // pixels) fails.
    if (static_cast<std::uint64_t>(g.width) > imageSize / static_cast<std::uint64_t>(g.height))
        throw ToolError(common::format(msg::kImageTooShort, imagePath.c_str(), imageSize));
}

// Both lumps are checked against the 16-bit offset limit after encoding and before anything is
// written.
void checkPair(const SpritePair& pair) {
    if (pair.spriteLump.size() > kMaxLumpSize)
        throw ToolError(common::format(msg::kSpriteLumpTooLarge, pair.spriteLump.size()));
    if (pair.dataLump.size() > kMaxLumpSize)
        throw ToolError(common::format(msg::kDataLumpTooLarge, pair.dataLump.size()));
}

}  // namespace

int buildSpritePair(const std::vector<std::string>& args, const std::string& programDir, std::ostream& out) {
    const std::string& imagePath = args[1];
    const auto image = common::readFile(imagePath);
    if (!image) throw ToolError(common::format(msg::kCannotRead, imagePath.c_str()));
    const std::string sprite = spriteNameOf(imagePath);

    common::OutputFile spriteLump;
    common::OutputFile dataLump;
    createOutput(spriteLump, common::format(msg::kSpriteLumpPath, programDir.c_str(), sprite.c_str()), imagePath);
    createOutput(dataLump, common::format(msg::kDataLumpPath, programDir.c_str(), sprite.c_str()), imagePath);

    // Until both are complete, the previous pair stays as it was.
    for (std::size_t k = 0; k < std::size(kMissingNumber); ++k) {
        // Both outputs already exist at this point; returning here skips finishBoth.
        if (args.size() <= kWidthArg + k) {
            out << kMissingNumber[k];
            return 1;
        }
    }
    const SpriteGeometry geometry{common::decimalNumber(args[kWidthArg]), common::decimalNumber(args[kWidthArg + 1]),
                                  common::decimalNumber(args[kWidthArg + 2]), common::decimalNumber(args[kWidthArg + 3])};
    // These checks run before encoding because encodeSpritePair expects these bounds.
    checkImage(geometry, imagePath, image->size());
    const SpritePair pair = encodeSpritePair(geometry, *image);
    checkPair(pair);

    // Each lump is written in full before finishBoth puts the two in place together.
    dataLump.write(pair.dataLump);
    spriteLump.write(pair.spriteLump);
    finishBoth(dataLump, spriteLump);
    out << common::format(msg::kWrittenSprite, programDir.c_str());
    return 1;
}

}  // namespace gbasprites
