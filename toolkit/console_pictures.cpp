// PlayStation images to PC patches, and Nintendo 64 sprites to a PC patch
// header with a text preview.

#include <algorithm>
#include <string>

#include "common/byte_buffer.hpp"
#include "common/file_io.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "toolkit/command_output.hpp"
#include "toolkit/messages.hpp"
#include "toolkit/pc_patch.hpp"
#include "toolkit/picture_commands.hpp"

namespace toolkit {

namespace {

using common::ByteOrder;
using common::ToolError;

constexpr std::size_t kPsxHeaderSize = 8;
constexpr std::size_t kN64SpriteHeaderSize = 16;

// The whole picture file; one that ends inside its header is refused, so
// every header field can be read.
std::vector<std::uint8_t> readPicture(CommandContext& context, const std::string& path, std::size_t headerSize) {
    auto bytes = readInputFile(context, path);
    if (bytes.size() < headerSize) throw ToolError(common::format(msg::kPictureHeaderShort, path.c_str()));
    return bytes;
}

// One line per row: '*' for a pixel that is not 0, a blank for 0.
std::string preview(const PixelGrid& pixels) {
    std::string text;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) text += pixels.at(x, y) != 0 ? '*' : ' ';
        text += '\n';
    }
    return text;
}

}  // namespace

void convertPsxImage(CommandContext& context) {
    const std::string* imagePath = context.operand(0);
    if (!imagePath) throw ToolError(msg::kPsxImageRequired);
    const std::vector<std::uint8_t> image = readPicture(context, *imagePath, kPsxHeaderSize);
    const common::ByteReader header(image, ByteOrder::Little);
    const int width = *header.i16(4);
    const int height = *header.i16(6);
    checkPatchSize(width, height);
    const auto pixels = PixelGrid::rows(std::span(image).subspan(kPsxHeaderSize), width, height);
    if (!pixels) throw ToolError(common::format(msg::kPictureTooShort, imagePath->c_str(), width, height));
    writeOutput(context, context.prefix + "PC_" + std::string(common::baseName(*imagePath)),
                     encodePatch(*pixels, PadRule::AreaLowByte));
}

void convertN64Sprite(CommandContext& context) {
    const std::string* spritePath = context.operand(0);
    if (!spritePath) throw ToolError(msg::kSpriteFileRequired);
    const std::vector<std::uint8_t> sprite = readPicture(context, *spritePath, kN64SpriteHeaderSize);
    const common::ByteReader header(sprite, ByteOrder::Big);
    const PatchOffsets offsets{*header.i16(6), *header.i16(8)};
    const std::int16_t width = *header.i16(10);
    const std::int16_t height = *header.i16(12);
    // A negative size draws nothing, as a loop up to it runs no times.
    const int drawnWidth = std::max<int>(width, 0);
    const int drawnHeight = std::max<int>(height, 0);
    const auto pixels = PixelGrid::rows(std::span(sprite).subspan(kN64SpriteHeaderSize), drawnWidth, drawnHeight);
    if (!pixels)
        throw ToolError(common::format(msg::kPictureTooShort, spritePath->c_str(), drawnWidth, drawnHeight));
    // Only the header and the column offset table: the posts are not written.
    writeOutput(context, context.prefix + "NewSprite.lmp", encodePatchHead(width, height, offsets));
    context.out << preview(*pixels);
}

}  // namespace toolkit
