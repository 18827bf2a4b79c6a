#include "toolkit/rom_extract.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/file_io.hpp"
#include "common/native_file.hpp"
#include "common/paths.hpp"
#include "common/same_file.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "toolkit/command_output.hpp"
#include "toolkit/messages.hpp"
#include "toolkit/n64_rom.hpp"

namespace toolkit {

namespace {

constexpr std::size_t kChunk = 1 << 20;  // a multiple of 4: whole groups of every dump order

// Writes `length` bytes of the image from big-endian position `start` as the
// file `outPath`; the file is created once the first piece has been read.
void copyOut(n64::RomImage& image, std::uint64_t start, std::uint64_t length, const std::string& outPath) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, kChunk)));
    common::OutputFile wad;
    for (std::uint64_t done = 0; done < length;) {
        const auto piece = std::span(buffer).first(static_cast<std::size_t>(std::min<std::uint64_t>(length - done, kChunk)));
        if (!image.read(start + done, piece)) throw common::ToolError(msg::kRomFileReadError);
        if (!wad.isOpen() && !wad.create(outPath))
            throw common::ToolError(common::format(msg::kCannotCreate, outPath.c_str()));
        if (!wad.write(piece)) break;
        done += piece.size();
    }
    finishOutput(wad);
}

std::string foundLine(const n64::RomIwad& iwad) {
    const std::string build(n64::buildName(iwad.build));
    const std::string order(n64::orderName(iwad.order));
    const std::string orderMeaning(n64::orderDescription(iwad.order));
    const auto offset = static_cast<unsigned long long>(iwad.offset);
    const auto length = static_cast<unsigned long long>(iwad.length);
    if (iwad.directoryEnd == iwad.length)
        return common::format(msg::kRomIwadFound, build.c_str(), order.c_str(), orderMeaning.c_str(), offset, length);
    return common::format(msg::kRomIwadFoundPastDirectory, build.c_str(), order.c_str(), orderMeaning.c_str(), offset,
                          length, static_cast<unsigned long long>(iwad.directoryEnd));
}

}  // namespace

int extractDoom64Wad(const std::string& romPath, std::ostream& out) {
    out << msg::kGettingTheWad;

    common::InputFile rom;
    if (!rom.open(romPath)) throw common::ToolError(msg::kRomFileReadError);
    const std::string outPath = common::outputPrefix(romPath) + "DOOM64.WAD";
    if (common::isSameFile(romPath, outPath))
        throw common::ToolError(common::format(msg::kRomIsOutput, romPath.c_str()));

    if (const auto iwad = n64::locateRomIwad(rom)) {
        n64::RomImage image(rom, iwad->order);
        copyOut(image, iwad->offset, iwad->length, outPath);
        out << foundLine(*iwad);
        return 1;
    }

    // No IWAD to go by: the range a 16 MiB byte-swapped USA 1.0 image holds it
    // in, read as byte-swapped whatever the image is.
    if (rom.size() < kRomTailLength + 2) throw common::ToolError(msg::kRomFileReadError);
    const std::uint64_t length = (rom.size() - kRomTailLength) / 2 * 2;  // an odd last byte is not copied
    n64::RomImage pairs(rom, n64::RomOrder::PairSwapped);
    copyOut(pairs, kRomWadStart, length, outPath);
    out << msg::kRomDone;
    return 1;
}

}  // namespace toolkit
