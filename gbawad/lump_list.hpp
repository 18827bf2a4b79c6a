#pragma once
// The lump list file: one 256-byte path record per lump file, blank-filled,
// closed by a record of 256 blanks. The list editor writes and reads it; the
// IWAD builder reads it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gbawad {

inline constexpr std::size_t kRecordSize = 256;
inline constexpr std::uint8_t kBlank = 0x20;

using Record = std::span<const std::uint8_t, kRecordSize>;

// The file the editor saves: each item left-aligned in its record, filled
// with blanks or cut to 256 characters, then the closing record.
std::vector<std::uint8_t> encodeLumpList(std::span<const std::string> items);

// The builder's record count: whole records only.
inline std::size_t builderRecordCount(std::uint64_t fileLength) {
    return static_cast<std::size_t>(fileLength / kRecordSize);
}

// An empty slot: the first byte, taken as signed, is 0x20 or less (a blank,
// a control character, or any byte from 0x80 up).
inline bool isBlankRecord(Record record) { return static_cast<std::int8_t>(record[0]) <= 0x20; }

// The builder's path of a non-blank record: the text before the first blank
// that follows the first '.'. A record with no '.', or no blank after it,
// gives its whole text less trailing blanks. A zero byte ends the text.
std::string pathFromRecord(Record record);

// The editor's items: the record count rounded to the nearest whole number
// (half to even), a record cut short by the end of the file filled with
// blanks, each item's blank fill removed, and the closing record (a last
// record of blanks only) dropped. Open then Save gives back the same file.
std::vector<std::string> decodeForEditor(std::span<const std::uint8_t> file);

}  // namespace gbawad
