/*
 * Constant texts that sprbuild prints, and the patterns that its commands fill in with
 * common::format to build messages and output paths, grouped by command and by kind of failure.
 */
#pragma once
// Every text and output file pattern of sprbuild, together. Patterns are
// printf patterns; the first %s of a path pattern is the program directory.

namespace gbasprites::msg {

// Printed when the program has exactly one argument after its own path; the help words print kHelp
// instead.
inline constexpr const char* kUsage =
    "Please Specify an option\n"
    "-s: Generates SPRITES data lump\n"
    "-i: Creates a sprite lump out of image file (argument 3)\n";
inline constexpr const char* kInvalidOption = "Error: Invalid Option %s\n";

// -s
inline constexpr const char* kSpriteListPath = "%s/SPRLIST.lmp";
// Filled in with the SPRLIST path in the program directory when -s is given no list argument.
inline constexpr const char* kNotFound = "Error: %s not found\n";
// Used both when the file is shorter than a WAD identification and when its identification is not
// accepted.
inline constexpr const char* kNotAWad = "Error: Not a wad file\n";
inline constexpr const char* kSprdefPath = "%s/SPRDEF.lmp";
inline constexpr const char* kSprtablePath = "%s/SPRTABLE.dat";
// Printed for every picture name that the table derivation takes, before the name is used.
inline constexpr const char* kInspecting = "Inspecting: %s\n";
inline constexpr const char* kInvalidSprite = "Error: Invalid sprite %s found\n";
inline constexpr const char* kWrittenTables = "Written files to %s\n";

// -i
inline constexpr const char* kSpriteLumpPath = "%s/%s.lmp";
inline constexpr const char* kDataLumpPath = "%s/%s_data.lmp";
inline constexpr const char* kSpecifyWidth = "Specify Width!\n";
inline constexpr const char* kSpecifyHeight = "Specify Height!\n";
inline constexpr const char* kSpecifyXOffset = "Specify X Offset!\n";
inline constexpr const char* kSpecifyYOffset = "Specify Y Offset!\n";
inline constexpr const char* kWrittenSprite = "Written Sprite files to %s\n";

// Unreadable inputs, failed outputs, and values the formats cannot hold.
inline constexpr const char* kCannotRead = "Error: Can't read file %s\n";
inline constexpr const char* kCannotCreate = "Error: Can't create file %s\n";
inline constexpr const char* kCannotWrite = "Error: Can't write file %s\n";
// Thrown when an output path names the same file as one of the run's inputs.
inline constexpr const char* kOutputIsInput = "Error: Output file %s is one of the run's inputs\n";
// Raised by the measuring pass, before any record is written.
inline constexpr const char* kSprdefTooLarge = "Error: SPRDEF would pass 2 GiB, more than SPRTABLE's offsets reach\n";
inline constexpr const char* kDamagedDirectory = "Error: Lump directory is damaged\n";
inline constexpr const char* kUnsafeName = "Error: Sprite name %s can't be used as a file name\n";
// Callers cast the value to long long to match %lld.
inline constexpr const char* kBadWidth = "Error: Width %lld is out of range (1 or more)\n";
inline constexpr const char* kBadHeight = "Error: Height %lld is out of range (1 to 255)\n";
// The size argument is a size_t, which matches %zu.
inline constexpr const char* kImageTooShort = "Error: Image %s holds %zu bytes, fewer than width x height\n";
// 65535 is kMaxLumpSize, the reach of the lumps' 16-bit offsets.
inline constexpr const char* kSpriteLumpTooLarge = "Error: Sprite lump would take %zu bytes, more than 65535\n";
inline constexpr const char* kDataLumpTooLarge = "Error: Sprite data lump would take %zu bytes, more than 65535\n";

// -h, -help, --help or /? as the only word.
inline constexpr const char* kHelp =
    "sprbuild: GBA sprite lumps and sprite tables\n"
    "Usage:\n"
    "  sprbuild IWAD -s LIST              SPRDEF.lmp and SPRTABLE.dat for the IWAD's sprites\n"
    "  sprbuild IMAGE -i W H XOFF YOFF     a sprite lump and its _data lump from a raw image\n"
    "Outputs are written into the folder sprbuild stands in.\n";

}  // namespace gbasprites::msg
