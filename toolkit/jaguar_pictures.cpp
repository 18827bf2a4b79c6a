// Jaguar and GBA mode: Jaguar image files and texture lump files to PC
// patches. A Jaguar image becomes a texture lump (its pixels column by
// column) in memory, converted like a texture lump file.

#include <filesystem>
#include <string>
#include <system_error>

#include "common/byte_buffer.hpp"
#include "common/file_io.hpp"
#include "common/native_file.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/decimal_word.hpp"
#include "toolkit/command_output.hpp"
#include "toolkit/messages.hpp"
#include "toolkit/pc_patch.hpp"
#include "toolkit/picture_commands.hpp"

namespace toolkit {

namespace {

using common::ToolError;

constexpr std::size_t kJaguarHeaderSize = 16;
constexpr std::uint8_t kJaguarZeroAs = 251;

// The conversion both commands end with: a texture lump's pixels, column
// by column, become the PC patch written as PC_ and `textureName`.
void convertTexture(CommandContext& context, std::span<const std::uint8_t> texture, const std::string& textureName,
                    int width, int height) {
    const auto pixels = PixelGrid::columns(texture, width, height);
    if (!pixels) throw ToolError(common::format(msg::kPictureTooShort, textureName.c_str(), width, height));
    writeOutput(context, context.prefix + "PC_" + std::string(common::baseName(textureName)),
                encodePatch(*pixels, PadRule::LastPixel));
}

}  // namespace

void convertJaguarImage(CommandContext& context) {
    const std::string* imagePath = context.operand(0);
    if (!imagePath) throw ToolError(msg::kJaguarImageRequired);
    const std::string* outputName = context.operand(1);
    if (!outputName) throw ToolError(msg::kOutputNameRequired);

    const std::vector<std::uint8_t> image = readInputFile(context, *imagePath);
    if (image.size() < kJaguarHeaderSize)
        throw ToolError(common::format(msg::kPictureHeaderShort, imagePath->c_str()));
    const int width = *common::ByteReader(image, common::ByteOrder::Big).i16(0);
    // The height is the little-endian pair at bytes 3 and 4, not the
    // big-endian one at 2 and 3.
    const int height = *common::ByteReader(image, common::ByteOrder::Little).i16(3);
    if (width < 1 || height < 1) throw ToolError(msg::kWidthOrHeightZero);
    checkPatchSize(width, height);
    const auto pixels =
        PixelGrid::rows(std::span(image).subspan(kJaguarHeaderSize), width, height);
    if (!pixels) throw ToolError(common::format(msg::kPictureTooShort, imagePath->c_str(), width, height));

    // The texture lump stays in memory; the patch is named as if it were a
    // texture lump file of the output name's base name beside the WAD.
    const std::string texturePath = context.prefix + std::string(common::baseName(*outputName)) + ".lmp";
    convertTexture(context, pixels->withZeroAs(kJaguarZeroAs).columnOrder(), texturePath, width, height);
}

void convertTextureLump(CommandContext& context) {
    const std::string* path = context.operand(0);
    const std::string* width = context.operand(1);
    const std::string* height = context.operand(2);
    if (!path || !width || !height) throw ToolError(msg::kWidthOrHeightMissing);
    const int w = common::decimalWord(*width);
    const int h = common::decimalWord(*height);
    if (w < 1 || h < 1) throw ToolError(msg::kWidthOrHeightZero);
    checkPatchSize(w, h);
    convertTexture(context, readInputFile(context, *path), *path, w, h);
}

void dumpSprite(CommandContext& context) {
    const std::string* name = context.operand(0);
    if (!name) throw ToolError(msg::kSpriteNameRequired);
    // The sprite is looked up and nothing more: there is no sprite output.
    (void)context.directory.findLump(*name);
}

}  // namespace toolkit
