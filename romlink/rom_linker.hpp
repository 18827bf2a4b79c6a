#pragma once
// Linking a GBA IWAD into a ROM image: the pointer slots the game reads, the
// cartridge address of the appended IWAD, and the IWAD's cartridge form
// (identification starting with S, header and directory big-endian, the
// sprite table's frame offsets turned into cartridge addresses).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace romlink {

// Pointer slots: 32-bit little-endian values at fixed offsets of the image.
inline constexpr std::size_t kIwadBaseSlot = 0x4E38;
inline constexpr std::array<std::size_t, 3> kSpriteTableSlots{0x1F30, 0x14658, 0x14834};
inline constexpr int kFirstMap = 1;
inline constexpr int kLastMap = 24;
inline constexpr std::size_t leafsSlot(int map) { return 0x6C76CC + 4 * static_cast<std::size_t>(map); }
// The image must hold the last slot.
inline constexpr std::size_t kMinimumRomSize = leafsSlot(kLastMap) + 4;

// Entry index of a map's LEAFS lump, counted from its marker.
inline constexpr int kLeafsAfterMarker = 11;
inline constexpr std::size_t kSpriteTableRecordSize = 8;

// The cartridge address of the first byte after the image: its size times
// 17, in 32 bits (0x08800000 for an 8 MiB image).
inline std::uint32_t iwadBaseAddress(std::uint64_t romSize) { return static_cast<std::uint32_t>(romSize * 17u); }

struct SlotValue {
    std::size_t offset;
    std::uint32_t value;
};

// What linking changes, worked out from the ROM's size and the IWAD.
struct LinkPlan {
    std::vector<SlotValue> slots;       // in the order they are written
    bool spriteTableNotFirst = false;
    std::array<std::uint8_t, 12> header{};  // the cartridge header
    std::size_t dataEnd = 12;           // lump data: IWAD bytes 12 up to here
    std::vector<std::uint8_t> directory;  // the cartridge directory
};

// Checks the IWAD, rewrites its sprite table records in place (they are part
// of the lump data that is copied out) and plans the rest. Throws ToolError
// with one line for an IWAD that cannot be linked.
LinkPlan planLink(std::uint64_t romSize, std::vector<std::uint8_t>& iwadFile, const std::string& iwadPath);

// Writes the planned slot values into the image (which holds every slot).
void patchSlots(std::span<std::uint8_t> rom, const std::vector<SlotValue>& slots);

}  // namespace romlink
