/*
 * Gathers what -info reports for a ROM image. The first four bytes give the dump order, then the
 * IWAD is located and read whole through a RomImage, so the WAD summary sees the bytes in
 * big-endian order. Each failed step returns the facts learned so far.
 */
#include "toolkit/n64_rom_facts.hpp"

#include <array>
#include <new>
#include <vector>

#include "common/file_io.hpp"
#include "toolkit/n64_rom.hpp"
#include "toolkit/n64_rom_image.hpp"

namespace toolkit {

FileFacts n64RomFacts(const std::string& path) {
    FileFacts facts;
    facts.kind = FileKind::Nintendo64Rom;
    facts.build = "unknown";

    common::InputFile file;
    std::array<std::uint8_t, 4> mark{};
    if (!file.open(path) || !file.readAt(0, mark)) return facts;
    const auto order = n64::romOrderOf(mark);
    if (!order) return facts;
    facts.byteOrder = std::string(n64::orderName(*order)) + " (" + std::string(n64::orderDescription(*order)) + ")";

    const auto iwad = n64::locateRomIwad(file);
    if (!iwad) return facts;
    // A found-by-search IWAD has RomBuild::Unknown, for which buildName would say "unknown build";
    // skipping it keeps the "unknown" default.
    if (iwad->build != n64::RomBuild::Unknown) facts.build = std::string(n64::buildName(iwad->build));
    facts.wadOffset = iwad->offset;
    facts.wadLength = iwad->length;

    // The IWAD was found inside the image, so its length is bounded by the
    // file's size.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(iwad->length));
    n64::RomImage image(file, *order);
    if (image.read(iwad->offset, bytes)) facts.wad = summarizeWad(bytes);
    return facts;
}

}  // namespace toolkit
