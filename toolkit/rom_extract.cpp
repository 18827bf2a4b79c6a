#include "toolkit/rom_extract.hpp"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/file_io.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "toolkit/messages.hpp"

namespace toolkit {

namespace {
constexpr std::size_t kChunk = 1 << 20;  // even, so pairs never straddle chunks
}  // namespace

int extractDoom64Wad(const std::string& romPath, std::ostream& out) {
    out << msg::kGettingTheWad;

    common::InputFile rom;
    if (!rom.open(romPath) || rom.size() < kRomTailLength + 2) {
        out << msg::kRomFileReadError;
        return 1;
    }
    const std::uint64_t length = rom.size() - kRomTailLength;
    std::uint64_t remaining = length / 2 * 2;  // an odd last byte is not copied

    const std::string outPath = common::outputPrefix(romPath) + "DOOM64.WAD";
    // An image that is itself named DOOM64.WAD is read whole before the
    // output replaces it.
    std::error_code sameEc;
    const bool replacesImage = std::filesystem::equivalent(romPath, outPath, sameEc);
    const std::size_t chunk = replacesImage ? static_cast<std::size_t>(remaining) : kChunk;
    common::OutputFile wad;

    std::vector<std::uint8_t> buffer(chunk);
    bool readOk = true;
    bool writeOk = true;
    for (std::uint64_t at = kRomWadStart; writeOk && remaining > 0; at += chunk) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, chunk));
        readOk = rom.readAt(at, std::span(buffer).first(n));
        if (!readOk) break;
        if (!wad.isOpen() && !wad.create(outPath)) {
            out << common::format(msg::kCannotCreate, outPath.c_str());
            return 1;
        }
        for (std::size_t k = 0; k < n; k += 2) std::swap(buffer[k], buffer[k + 1]);
        writeOk = wad.write(std::span(buffer).first(n));
        remaining -= n;
    }
    if (!readOk) {
        wad.discard();
        out << msg::kRomFileReadError;
        return 1;
    }
    if (!writeOk || !wad.finish()) {
        wad.discard();
        out << common::format(msg::kCannotCreate, outPath.c_str());
        return 1;
    }
    out << msg::kRomDone;
    return 1;
}

}  // namespace toolkit
