/*
 * Turns a ROM image and a GBA IWAD into one cartridge image. planLink reads only the IWAD's header
 * and directory and returns a LinkPlan: 4-byte little-endian overlays for the ROM's pointer slots,
 * the 12-byte cartridge header, the end of the lump data, the sprite table's place if there is
 * one, and the directory rewritten big-endian. The caller copies the ROM through applyOverlays
 * with the slots, then writes the header, then copies IWAD bytes 12 up to dataEnd with the table
 * rebased by rebaseSpriteTable, then writes the directory. Those pieces keep every IWAD byte at
 * its own offset, so the directory's lump positions need no change.
 */
#include "romlink/rom_linker.hpp"

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/wad_format.hpp"
#include "gbasprites/sprite_records.hpp"
#include "gbawad/gba_iwad.hpp"
#include "romlink/messages.hpp"

namespace romlink {

namespace wad = common::wad;
using common::ByteOrder;

namespace {

// Builds a 4-byte overlay holding the value little-endian, the form every entry of
// LinkPlan::romSlots takes.
Overlay slot(std::size_t offset, std::uint32_t value) {
    Overlay overlay{offset, std::vector<std::uint8_t>(4)};
    common::store32(overlay.bytes.data(), value, ByteOrder::Little);
    return overlay;
}

// Copies the header, replaces its first identification character with 'S' and writes it
// big-endian; the 12 bytes go between the ROM and the lump data.
std::array<std::uint8_t, 12> cartridgeHeader(const wad::Header& header) {
    common::ByteWriter out(ByteOrder::Big);
    wad::Header marked = header;
    marked.identification[0] = 'S';
    wad::writeHeader(out, marked);
    std::array<std::uint8_t, 12> bytes{};
    std::copy(out.bytes().begin(), out.bytes().end(), bytes.begin());
    return bytes;
}

}  // namespace

LinkPlan planLink(std::uint64_t romSize, const gbawad::IwadReadResult& read, const std::string& iwadPath) {
    // A result without an IWAD, or a directory offset inside the 12-byte header, ends the link;
    // the offset check also keeps dataEnd at 12 or more, so the lump-data copy from byte 12 never
    // has a negative length.
    if (!read.iwad || read.iwad->header.directoryOffset < static_cast<std::int32_t>(wad::kHeaderSize))
        throw common::ToolError(common::format(msg::kDamagedIwad, iwadPath.c_str()));
    const gbawad::GbaIwad& iwad = *read.iwad;

    LinkPlan plan;
    plan.dataEnd = static_cast<std::uint64_t>(iwad.header.directoryOffset);
    const std::uint32_t base = iwadBaseAddress(romSize);
    plan.romSlots.push_back(slot(kIwadBaseSlot, base));

    // The LEAFS pointers count from here: the sprite table's address when
    // there is one, the IWAD's own address otherwise.
    std::uint32_t runningBase = base;
    const int table = iwad.findFirst("SPRTABLE");
    if (table >= 0) {
        const int frames = iwad.findFirst("SPRDEF");
        // A sprite table without SPRDEF has nothing to rebase its offsets against, so it is
        // refused.
        if (frames < 0) throw common::ToolError(msg::kNoSpriteDefs);
        const wad::Entry& entry = iwad.entries[static_cast<std::size_t>(table)];
        // The table must start after the header, have a non-negative size and lie within the lump
        // data, below the directory offset.
        if (entry.position < static_cast<std::int32_t>(wad::kHeaderSize) || entry.size < 0 ||
            !common::fits(plan.dataEnd, static_cast<std::uint64_t>(entry.position), static_cast<std::uint64_t>(entry.size)))
            throw common::ToolError(msg::kSpriteTableOutside);

        plan.spriteTableNotFirst = table != 0;
        const auto framesPosition = static_cast<std::uint32_t>(iwad.entries[static_cast<std::size_t>(frames)].position);
        // Frame offsets grow by SPRDEF's cartridge address: base 0x08800000 with SPRDEF at IWAD
        // position 0x2000 gives 0x08802000.
        plan.spriteTable = SpriteTablePlace{static_cast<std::uint64_t>(entry.position), static_cast<std::uint64_t>(entry.size),
                                            base + framesPosition};
        runningBase = base + static_cast<std::uint32_t>(entry.position);
        for (const std::size_t offset : kSpriteTableSlots) plan.romSlots.push_back(slot(offset, runningBase));
    }

    for (int map = kFirstMap; map <= kLastMap; ++map) {
        const int marker = iwad.findFirst(common::format("MAP%02d", map));
        // A missing marker, a LEAFS entry that would fall past the directory's end, or an entry
        // there with another name leaves that map's slot untouched.
        if (marker < 0 || marker + gbawad::kLeafsAfterMarker >= iwad.lumpCount()) continue;
        const int leafs = marker + gbawad::kLeafsAfterMarker;
        if (!iwad.nameIs(leafs, "LEAFS")) continue;
        const auto position = static_cast<std::uint32_t>(iwad.entries[static_cast<std::size_t>(leafs)].position);
        // With no sprite table, base 0x08800000 and LEAFS at position 0x1000 give 0x08800FF4,
        // written for MAP01 at leafsSlot(1) = 0x6C76D0.
        plan.romSlots.push_back(slot(leafsSlot(map), runningBase + position - static_cast<std::uint32_t>(wad::kHeaderSize)));
    }

    plan.header = cartridgeHeader(iwad.header);
    common::ByteWriter directory(ByteOrder::Big);
    // Entries keep their order and positions; only the byte order changes.
    for (const wad::Entry& entry : iwad.entries) wad::writeEntry(directory, entry);
    plan.directory = directory.take();
    return plan;
}

void rebaseSpriteTable(std::span<std::uint8_t> table, std::uint32_t frameRecordsAddress) {
    // Integer division drops a trailing partial record, which stays as read.
    const std::size_t records = table.size() / gbasprites::kSpriteTableRecordSize;
    for (std::size_t r = 0; r < records; ++r) {
        std::uint8_t* field = table.data() + r * gbasprites::kSpriteTableRecordSize + 4;
        common::store32(field, common::load32(field, ByteOrder::Little) + frameRecordsAddress, ByteOrder::Little);
    }
}

void applyOverlays(std::span<std::uint8_t> piece, std::uint64_t start, const std::vector<Overlay>& overlays) {
    const std::uint64_t end = start + piece.size();
    for (const Overlay& overlay : overlays) {
        // Each overlay is clipped to [start, end); when it misses the piece, from is not below to
        // and nothing is written. A 4-byte overlay at 0x7FFE over a piece covering [0x4000,
        // 0x8000) writes its first 2 bytes at piece indexes 0x3FFE and 0x3FFF; the piece starting
        // at 0x8000 then writes the other 2 from overlay index 2.
        const std::uint64_t from = std::max(overlay.offset, start);
        const std::uint64_t to = std::min(overlay.offset + overlay.bytes.size(), end);
        for (std::uint64_t at = from; at < to; ++at)
            piece[static_cast<std::size_t>(at - start)] = overlay.bytes[static_cast<std::size_t>(at - overlay.offset)];
    }
}

}  // namespace romlink
