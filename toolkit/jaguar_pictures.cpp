// Jaguar and GBA mode: Jaguar image files and texture lump files to PC
// patches. A Jaguar image is first written out as a texture lump file (its
// pixels column by column), which is converted like any other and removed.

#include <filesystem>
#include <string>
#include <system_error>

#include "common/byte_order.hpp"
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

// The conversion both commands end with: the texture lump file at `path`
// becomes the PC patch named after its base name.
void convertTextureLumpFile(const std::string& path, int width, int height, const std::string& prefix) {
    if (width < 1 || height < 1) throw ToolError(msg::kWidthOrHeightZero);
    checkPatchSize(width, height);
    const std::vector<std::uint8_t> texture = readInputFile(path);
    const auto pixels = PixelGrid::columns(texture, width, height);
    if (!pixels) throw ToolError(common::format(msg::kPictureTooShort, path.c_str(), width, height));
    writeOutput(prefix + "PC_" + std::string(common::baseName(path)),
                     encodePatch(*pixels, PadRule::LastPixel));
}

// Removes the intermediate texture lump file however the conversion ends.
class RemovedAtExit {
public:
    explicit RemovedAtExit(std::string path) : path_(std::move(path)) {}
    ~RemovedAtExit() {
        std::error_code ec;
        std::filesystem::remove(common::nativePath(path_), ec);
    }
    RemovedAtExit(const RemovedAtExit&) = delete;
    RemovedAtExit& operator=(const RemovedAtExit&) = delete;

private:
    std::string path_;
};

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(common::nativePath(path), ec));
}

}  // namespace

void convertJaguarImage(CommandContext& context) {
    const std::string* imagePath = context.operand(0);
    if (!imagePath) throw ToolError(msg::kJaguarImageRequired);
    const std::string* outputName = context.operand(1);
    if (!outputName) throw ToolError(msg::kOutputNameRequired);

    const std::vector<std::uint8_t> image = readInputFile(*imagePath);
    if (image.size() < kJaguarHeaderSize)
        throw ToolError(common::format(msg::kPictureHeaderShort, imagePath->c_str()));
    const int width = common::loadI16(image.data(), common::ByteOrder::Big);
    // The height is the little-endian pair at bytes 3 and 4, not the
    // big-endian one at 2 and 3.
    const int height = common::loadI16(image.data() + 3, common::ByteOrder::Little);
    if (width < 1 || height < 1) throw ToolError(msg::kWidthOrHeightZero);
    checkPatchSize(width, height);
    const auto pixels =
        PixelGrid::rows(std::span(image).subspan(kJaguarHeaderSize), width, height);
    if (!pixels) throw ToolError(common::format(msg::kPictureTooShort, imagePath->c_str(), width, height));

    // The intermediate file stands in the output folder whatever folders the
    // output name holds, and never replaces a file that is already there: it
    // is removed at the end.
    const std::string texturePath = context.prefix + std::string(common::baseName(*outputName)) + ".lmp";
    if (exists(texturePath)) throw ToolError(common::format(msg::kTextureLumpExists, texturePath.c_str()));
    writeOutput(texturePath, pixels->withZeroAs(kJaguarZeroAs).columnOrder());
    const RemovedAtExit removal(texturePath);
    convertTextureLumpFile(texturePath, width, height, context.prefix);
}

void convertTextureLump(CommandContext& context) {
    const std::string* path = context.operand(0);
    const std::string* width = context.operand(1);
    const std::string* height = context.operand(2);
    if (!path || !width || !height) throw ToolError(msg::kWidthOrHeightMissing);
    convertTextureLumpFile(*path, common::decimalWord(*width), common::decimalWord(*height), context.prefix);
}

void dumpSprite(CommandContext& context) {
    const std::string* name = context.operand(0);
    if (!name) throw ToolError(msg::kSpriteNameRequired);
    // The sprite is looked up and nothing more: there is no sprite output.
    (void)context.directory.findLump(*name);
}

}  // namespace toolkit
