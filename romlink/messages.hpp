/*
 * Holds the linker's usage, warning and error lines and its help as named constants. Each text
 * ends in a newline, so it is printed as it stands.
 */
#pragma once
// Every text VELMORAN prints, together. Patterns are printf patterns.

namespace romlink::msg {

// The angle-bracket words are plain text, not pattern slots, so this takes no arguments.
inline constexpr const char* kUsage = "VELMORAN use: <rom file> <iwad file>\n";
inline constexpr const char* kNoRom = "Error: No doom gba rom found\n";
inline constexpr const char* kNoIwad = "Error: No gba doom iwad found\n";
// A warning rather than an error, and it has no slot for a file name.
inline constexpr const char* kSpriteTableNotFirst = "Warning: Lump SPRTABLE needs to be the first index in the wad\n";

// Inputs that cannot be used and outputs that cannot be written.
inline constexpr const char* kCannotOpen = "Error: Can't open file %s\n";
inline constexpr const char* kCannotRead = "Error: Can't read file %s\n";
inline constexpr const char* kCannotCreate = "Error: Can't create file %s\n";
// The slot takes the output file's name.
inline constexpr const char* kOutputIsInput = "Error: Output file %s is one of the run's inputs\n";
// 33554432 bytes is 32 MiB, or 2 to the 25th. The %llu slot needs an unsigned long long, after the
// %s for the iwad's name.
inline constexpr const char* kImageTooLarge =
    "Error: Iwad %s would make a linked image of %llu bytes, more than the 33554432 a GBA can address\n";
// The slot takes the rom file's name.
inline constexpr const char* kRomTooShort = "Error: Rom file %s is too short to hold the iwad pointers\n";
inline constexpr const char* kDamagedIwad = "Error: Iwad %s has a damaged header or directory\n";
// Neither sprite message has a slot, so both print without arguments.
inline constexpr const char* kNoSpriteDefs = "Error: Lump SPRTABLE found but no lump SPRDEF\n";
inline constexpr const char* kSpriteTableOutside = "Error: Lump SPRTABLE lies outside the lump data\n";

// -h, -help, --help or /? as the only word.
inline constexpr const char* kHelp =
    "VELMORAN: links a GBA IWAD into a GBA Doom ROM image\n"
    "Usage: VELMORAN ROMFILE IWADFILE\n"
    "Writes GBADOOM.GBA (the image with the IWAD appended and its pointers set)\n"
    "into the folder VELMORAN stands in.\n";

}  // namespace romlink::msg
