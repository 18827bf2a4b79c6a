#pragma once
// Every text ROSTEK prints, together. Patterns are printf patterns.

namespace gbadump::msg {

// The usage text's last line has no line end.
inline constexpr const char* kUsage =
    "ROSTEK.exe usage: -wad input [option]\n"
    "Options: -dumpgbasprites :Dumps all of the sprites in the gbadoom iwad\n"
    "-dumpmaplumps :Dumps all map data lumps (THINGS, LINEDEFS etc";
inline constexpr const char* kInvalidIwad = "Invalid Iwad..\n";
inline constexpr const char* kSpecifyMap = "Specify a map number!\n";
inline constexpr const char* kDumping = "Dumping %s\n";
inline constexpr const char* kReading = "Reading %s\n";
inline constexpr const char* kGetting = "Getting %s\n";
inline constexpr const char* kCannotOpen = "Can't open %s\n";

// Damaged inputs and failed writes.
inline constexpr const char* kDamagedLump = "Error: Lump %s is damaged\n";
inline constexpr const char* kUnsafeName = "Error: Lump name %s can't be used as a file name\n";
inline constexpr const char* kOutputIsInput = "Error: Output file %s is one of the run's inputs\n";
inline constexpr const char* kCannotWrite = "Error: Can't write file %s\n";

// -h, -help, --help or /? as the only word.
inline constexpr const char* kHelp =
    "ROSTEK: dumps the sprites and levels of a GBA IWAD as loose files\n"
    "Usage:\n"
    "  ROSTEK IWAD -dumpgbasprites    every sprite pair into Sprites/\n"
    "  ROSTEK IWAD -dumpmaplumps N    the lumps of MAPnn into Maps/MAPnn/\n"
    "Outputs are written into the folder ROSTEK stands in.\n";

}  // namespace gbadump::msg
