#pragma once
// Every text Tarvel prints, together. Patterns are printf patterns.

namespace toolkit::msg {

inline constexpr const char* kFileReadError = "File read error..\n";
inline constexpr const char* kRomFileReadError = "Rom file read error..\n";
inline constexpr const char* kWadFileReadError = "Wad file read error..\n";
inline constexpr const char* kNoIwadHeader = "No IWAD header found..\n";
inline constexpr const char* kGettingTheWad = "Don't ask me.. I am already getting the wad..Wait\n";
inline constexpr const char* kRomDone =
    "Done.. but remember.. your rom may not be the exact version!\nMake sure the rom is at least 16mb..\n";

// Damaged inputs and failed outputs.
inline constexpr const char* kDamagedDirectory = "Error: Lump directory is damaged\n";
inline constexpr const char* kDamagedLump = "Error: Lump %s is damaged\n";
inline constexpr const char* kCannotCreate = "Error: Can't create file %s\n";
inline constexpr const char* kCannotRead = "Error: Can't read file %s\n";
inline constexpr const char* kUnsafeName = "Error: Lump name %s can't be used as a file name\n";

}  // namespace toolkit::msg
