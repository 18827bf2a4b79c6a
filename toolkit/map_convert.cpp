/*
 * Implements -dumpmap. dumpMap forms "MAPnn" from the operand and finds the marker. convertMap
 * loads the fixed number of lumps after the marker into slots, each holding a name and expanded
 * contents, with PlayStation vertex and sector records or Jaguar/GBA sidedef texture names
 * converted. pwadOf then lays the slots out as a little-endian PWAD: header, all lump data, and a
 * directory that has the marker first and ENDOFWAD last.
 */
#include "toolkit/map_convert.hpp"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "common/byte_buffer.hpp"
#include "common/decimal_word.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/wad_format.hpp"
#include "toolkit/command_output.hpp"
#include "toolkit/messages.hpp"
#include "toolkit/psx_map_records.hpp"
#include "toolkit/texture_names.hpp"

namespace toolkit {

namespace {

namespace wad = common::wad;
using common::ToolError;

// Counts the lumps after the marker, not including the marker itself.
constexpr int kConsoleMapLumps = 10;
constexpr int kPsxMapLumps = 11;
// The PlayStation conversion picks its vertex and sector lumps by their
// place in the input directory, as the game's first level lays them out.
constexpr int kPsxVertexesEntry = 4;
constexpr int kPsxSectorsEntry = 8;

// One lump of the output PWAD: its eight-byte directory name and its expanded contents.
struct Slot {
    wad::Name name{};
    std::vector<std::uint8_t> data;
};

// The stored name with its compression flag cleared, zero bytes after it.
wad::Name unflaggedName(const std::uint8_t* stored) {
    // Bytes after the first NUL are zeroed, so two names that differ only past their terminator
    // compare equal in memcmp.
    wad::Name name{};
    std::memcpy(name.data(), stored, wad::kNameSize);
    name[0] &= static_cast<std::uint8_t>(~wad::kCompressedFlag);
    const auto end = std::find(name.begin(), name.end(), 0);
    std::fill(end, name.end(), 0);
    return name;
}

// PlayStation names are rebuilt from the display text; other modes keep the stored bytes with the
// flag cleared.
Slot loadSlot(const LumpDirectory& directory, int entry, bool playStation, bool renameTextures) {
    Slot slot;
    if (playStation) {
        slot.name = wad::nameFromText(directory.displayName(entry));
    } else {
        slot.name = unflaggedName(directory.rawName(entry));
    }
    // An empty lump is neither read nor expanded.
    if (directory.size(entry) != 0) slot.data = directory.loadLump(entry);

    if (playStation) {
        // `entry` is the index in the whole directory, not the slot within the level.
        if (entry == kPsxVertexesEntry) slot.data = pcVertexesFromPsx(slot.data);
        if (entry == kPsxSectorsEntry) slot.data = pcSectorsFromPsx(slot.data);
    } else if (renameTextures && std::memcmp(slot.name.data(), "SIDEDEFS", wad::kNameSize) == 0) {
        translateSidedefs(slot.data);
    }
    return slot;
}

std::vector<std::uint8_t> pwadOf(const std::string& marker, const std::vector<Slot>& slots) {
    std::uint64_t total = 0;
    for (const Slot& slot : slots) total += slot.data.size();
    // The data plus the header must fit the int32 directory offset; a larger total is reported as
    // a damaged directory.
    if (total > static_cast<std::uint64_t>(INT32_MAX) - wad::kHeaderSize) throw ToolError(msg::kDamagedDirectory);
    const auto directoryOffset = static_cast<std::int32_t>(wad::kHeaderSize + total);

    common::ByteWriter out(common::ByteOrder::Little);
    // The count is the slots plus the marker and ENDOFWAD entries.
    wad::writeHeader(out, {wad::kPwad, static_cast<std::int32_t>(slots.size() + 2), directoryOffset});
    for (const Slot& slot : slots) out.append(slot.data);

    // The marker entry has size 0 and points at the start of the data.
    wad::writeEntry(out, {static_cast<std::int32_t>(wad::kHeaderSize), 0, wad::nameFromText(marker)});
    auto position = static_cast<std::int32_t>(wad::kHeaderSize);
    for (const Slot& slot : slots) {
        const auto size = static_cast<std::int32_t>(slot.data.size());
        wad::writeEntry(out, {position, size, slot.name});
        position += size;
    }
    // ENDOFWAD has size 0 and points at the directory itself.
    wad::writeEntry(out, {directoryOffset, 0, wad::nameFromText("ENDOFWAD")});
    return out.take();
}

}  // namespace

std::vector<std::uint8_t> convertMap(const LumpDirectory& directory, Mode mode, int markerEntry, bool renameTextures) {
    const bool playStation = mode == Mode::PlayStation;
    const int lumps = playStation ? kPsxMapLumps : kConsoleMapLumps;
    const std::string marker = directory.displayName(markerEntry);
    // The level needs `lumps` entries after the marker. With 20 entries and the marker at 9, ten
    // follow: enough for Jaguar, but PlayStation (11) throws.
    if (directory.lumpCount() - 1 - markerEntry < lumps)
        throw ToolError(common::format(msg::kMapIncomplete, marker.c_str(), lumps));

    std::vector<Slot> slots;
    for (int k = 0; k < lumps; ++k)
        slots.push_back(loadSlot(directory, markerEntry + 1 + k, playStation, renameTextures && !playStation));
    return pwadOf(marker, slots);
}

std::string mapFileName(Mode mode, const std::string& marker) {
    // For example, PlayStation MAP01 becomes PSXMAP01.wad and Jaguar MAP01 becomes MAP01.wad.
    return (mode == Mode::PlayStation ? "PSX" : "") + marker + ".wad";
}

void dumpMap(CommandContext& context) {
    const std::string* number = context.operand(0);
    if (!number) throw ToolError(msg::kSpecifyMap);
    // Renaming is enabled only when the second operand is exactly "-renametextures".
    const bool renameTextures = context.operand(1) && *context.operand(1) == "-renametextures";

    const LumpDirectory& directory = context.directory;
    // "%02d" pads to two digits: "3" gives MAP03 and "123" gives MAP123.
    const std::string marker = common::format("MAP%02d", common::decimalWord(*number));
    // A marker name longer than a lump name is in no directory.
    const int markerEntry = marker.size() <= wad::kNameSize ? directory.findLump(marker) : -1;
    if (markerEntry < 0) throw ToolError(common::format(msg::kMapNotFound, marker.c_str()));
    writeOutput(context, context.prefix + mapFileName(context.mode, marker), convertMap(directory, context.mode, markerEntry, renameTextures));
}

}  // namespace toolkit
