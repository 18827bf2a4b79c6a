#pragma once
// Telling what a console file is from its bytes alone, whatever it is
// called: a Nintendo 64, Jaguar or GBA ROM image, a bare WAD of one of the
// editions, a PC WAD, or none of these.
//
// The rules, tried in this order:
// - Nintendo 64 ROM image: its first four bytes are one of the three
//   byte orders' magics (80 37 12 40, 37 80 40 12, 40 12 37 80). The build
//   and the IWAD's place come from the ROM identification.
// - Jaguar cartridge image: an IWAD header at byte 262144 whose big-endian
//   directory is well formed (below). GBA ROM image: the same at 606908.
// - A WAD at byte 0 ("IWAD" or "PWAD") whose directory is well formed in
//   one byte order (little-endian is tried first):
//   - big-endian: a GBA WAD when it holds SPRTABLE or SPRDEF, or sprite
//     data lumps (a name ending in DATA right after another lump) and no
//     lump named "." or CRYPAL; else a Jaguar WAD;
//   - little-endian: a Nintendo 64 WAD when it has flagged (compressed)
//     names, S_START or T_START, and no PLAYPAL; a GBA WAD when it holds
//     SPRTABLE or SPRDEF; a PlayStation WAD when its PLAYPAL is made of
//     512-byte palettes (and not of 768-byte ones), or its levels carry
//     LEAFS with 8-byte VERTEXES and 28-byte SECTORS records; a GBA WAD when
//     it has flagged names or levels with LEAFS otherwise (the little-endian
//     WAD `-gbawadformat -dumpwad` writes); else a PC WAD.
// - Anything else is unknown.
// Well formed: a lump count of 0 or more whose entries, from a directory
// offset of at least 12, lie inside the file, and every entry's position
// and size are 0 or more with its position inside the file (and, for a
// lump stored plain, its end too).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

enum class FileKind {
    Nintendo64Rom,
    JaguarRom,
    GbaRom,
    JaguarWad,
    GbaWad,
    PlayStationWad,
    Nintendo64Wad,
    PcWad,
    Unknown,
};

// The word -info prints for the kind.
std::string_view kindWord(FileKind kind);

struct WadSummary {
    std::int32_t lumps = 0;
    std::int32_t compressed = 0;        // entries with the compression flag
    std::vector<std::string> maps;      // MAPnn and ExMy names, in directory order
};

struct FileFacts {
    FileKind kind = FileKind::Unknown;
    // Nintendo 64 ROM images only.
    std::optional<std::string> build;
    std::optional<std::string> byteOrder;
    // ROM images: where their WAD lies and how long it is.
    std::optional<std::uint64_t> wadOffset;
    std::optional<std::uint64_t> wadLength;
    std::optional<WadSummary> wad;
    // A bare GBA WAD as the ROM image holds it (big-endian), rather than one
    // the GBA tools read (little-endian).
    bool bigEndianGbaWad = false;
};

// The facts of the file at `path`, whose bytes are `file`.
FileFacts identifyFile(const std::string& path, std::span<const std::uint8_t> file);

// Lump count, compressed lumps and levels of a bare little-endian WAD (of any
// identification's case); nothing when its directory is not well formed.
std::optional<WadSummary> summarizeWad(std::span<const std::uint8_t> wadBytes);

// The command line that opens the file: Tarvel's in the mode for its kind,
// ROSTEK's for a little-endian GBA IWAD; nothing for a PC WAD or an unknown
// file.
std::optional<std::string> openingCommand(const FileFacts& facts, std::string_view path);

}  // namespace toolkit
