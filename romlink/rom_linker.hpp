#pragma once
// Linking a GBA IWAD into a ROM image: the pointer slots the game reads, the
// cartridge address of the appended IWAD, and the IWAD's cartridge form
// (identification starting with S, header and directory big-endian, the
// sprite table's frame offsets turned into cartridge addresses).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "gbawad/gba_iwad.hpp"

namespace romlink {

// Pointer slots: 32-bit little-endian values at fixed offsets of the image.
inline constexpr std::size_t kIwadBaseSlot = 0x4E38;
inline constexpr std::array<std::size_t, 3> kSpriteTableSlots{0x1F30, 0x14658, 0x14834};
inline constexpr int kFirstMap = 1;
inline constexpr int kLastMap = 24;
inline constexpr std::size_t leafsSlot(int map) { return 0x6C76CC + 4 * static_cast<std::size_t>(map); }
// The image must hold the last slot.
inline constexpr std::size_t kMinimumRomSize = leafsSlot(kLastMap) + 4;


// The cartridge address of the first byte after the image: its size times
// 17, in 32 bits (0x08800000 for an 8 MiB image).
inline std::uint32_t iwadBaseAddress(std::uint64_t romSize) { return static_cast<std::uint32_t>(romSize * 17u); }

// Bytes that stand in for what an input holds from `offset` on.
struct Overlay {
    std::uint64_t offset = 0;
    std::vector<std::uint8_t> bytes;
};

// Where the sprite table lies in the IWAD, and what its records' offsets grow by.
struct SpriteTablePlace {
    std::uint64_t position = 0;
    std::uint64_t size = 0;
    std::uint32_t frameRecordsAddress = 0;
};

// What linking changes, worked out from the ROM's size and the IWAD's
// header and directory.
struct LinkPlan {
    std::vector<Overlay> romSlots;  // the pointer slots, little-endian, in the order they are set
    bool spriteTableNotFirst = false;
    std::array<std::uint8_t, 12> header{};  // the cartridge header
    std::uint64_t dataEnd = 12;             // lump data: IWAD bytes 12 up to here
    std::optional<SpriteTablePlace> spriteTable;
    std::vector<std::uint8_t> directory;  // the cartridge directory
};

// Checks the IWAD's header and directory as read and plans the link. Throws
// ToolError with one line for an IWAD that cannot be linked.
LinkPlan planLink(std::uint64_t romSize, const gbawad::IwadReadResult& read, const std::string& iwadPath);

// Adds the address to the first-frame offset (little-endian) of each whole
// 8-byte record of the sprite table.
void rebaseSpriteTable(std::span<std::uint8_t> table, std::uint32_t frameRecordsAddress);

// Writes the overlays' bytes that fall into a piece of an input starting at
// byte `start` of it; bytes outside the piece are left for their own piece,
// so an input can pass through in pieces of any size.
void applyOverlays(std::span<std::uint8_t> piece, std::uint64_t start, const std::vector<Overlay>& overlays);

}  // namespace romlink
