#include "romlink/rom_linker.hpp"

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/wad_format.hpp"
#include "gbawad/gba_iwad.hpp"
#include "romlink/messages.hpp"

namespace romlink {

namespace wad = common::wad;
using common::ByteOrder;

namespace {

// Turns each whole record's first-frame offset (little-endian) into the
// cartridge address of that frame record.
void rebaseSpriteTable(std::span<std::uint8_t> table, std::uint32_t frameRecordsAddress) {
    const std::size_t records = table.size() / kSpriteTableRecordSize;
    for (std::size_t r = 0; r < records; ++r) {
        std::uint8_t* field = table.data() + r * kSpriteTableRecordSize + 4;
        common::store32(field, common::load32(field, ByteOrder::Little) + frameRecordsAddress, ByteOrder::Little);
    }
}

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

LinkPlan planLink(std::uint64_t romSize, std::vector<std::uint8_t>& iwadFile, const std::string& iwadPath) {
    const auto read = gbawad::readGbaIwad(iwadFile);
    if (!read.iwad || read.iwad->header.directoryOffset < static_cast<std::int32_t>(wad::kHeaderSize))
        throw common::ToolError(common::format(msg::kDamagedIwad, iwadPath.c_str()));
    const gbawad::GbaIwad& iwad = *read.iwad;
    const auto dataEnd = static_cast<std::size_t>(iwad.header.directoryOffset);

    LinkPlan plan;
    plan.dataEnd = dataEnd;
    const std::uint32_t base = iwadBaseAddress(romSize);
    plan.slots.push_back({kIwadBaseSlot, base});

    // The LEAFS pointers count from here: the sprite table's address when
    // there is one, the IWAD's own address otherwise.
    std::uint32_t runningBase = base;
    const int table = iwad.findFirst("SPRTABLE");
    if (table >= 0) {
        const int frames = iwad.findFirst("SPRDEF");
        if (frames < 0) throw common::ToolError(msg::kNoSpriteDefs);
        const wad::Entry& entry = iwad.entries[static_cast<std::size_t>(table)];
        if (entry.position < static_cast<std::int32_t>(wad::kHeaderSize) || entry.size < 0 ||
            !common::fits(dataEnd, static_cast<std::size_t>(entry.position), static_cast<std::size_t>(entry.size)))
            throw common::ToolError(msg::kSpriteTableOutside);

        plan.spriteTableNotFirst = table != 0;
        const auto framesPosition = static_cast<std::uint32_t>(iwad.entries[static_cast<std::size_t>(frames)].position);
        rebaseSpriteTable(std::span(iwadFile).subspan(static_cast<std::size_t>(entry.position), static_cast<std::size_t>(entry.size)),
                          base + framesPosition);
        runningBase = base + static_cast<std::uint32_t>(entry.position);
        for (const std::size_t slot : kSpriteTableSlots) plan.slots.push_back({slot, runningBase});
    }

    for (int map = kFirstMap; map <= kLastMap; ++map) {
        const int marker = iwad.findFirst(common::format("MAP%02d", map));
        if (marker < 0 || marker + kLeafsAfterMarker >= iwad.lumpCount()) continue;
        const int leafs = marker + kLeafsAfterMarker;
        if (!iwad.nameIs(leafs, "LEAFS")) continue;
        const auto position = static_cast<std::uint32_t>(iwad.entries[static_cast<std::size_t>(leafs)].position);
        plan.slots.push_back({leafsSlot(map), runningBase + position - static_cast<std::uint32_t>(wad::kHeaderSize)});
    }

    plan.header = cartridgeHeader(iwad.header);
    common::ByteWriter directory(ByteOrder::Big);
    for (const wad::Entry& entry : iwad.entries) wad::writeEntry(directory, entry);
    plan.directory = directory.take();
    return plan;
}

void patchSlots(std::span<std::uint8_t> rom, const std::vector<SlotValue>& slots) {
    for (const SlotValue& slot : slots)
        if (common::fits(rom.size(), slot.offset, 4)) common::store32(rom.data() + slot.offset, slot.value, ByteOrder::Little);
}

}  // namespace romlink
