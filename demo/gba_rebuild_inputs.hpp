#pragma once
// The inputs of the GBA rebuild stage of the main job: raw sprite images and
// the sprite name list for sprbuild, loose lump files of a level, the lump
// list file for BRASKOLT, and a synthetic 8 MiB GBA ROM image of the game for
// Tarvel and VELMORAN.
// Sprites, palette and level come from Debian's freedoom2.wad when it is
// there; otherwise stand-in pictures and level lumps are drawn in code.

#include <filesystem>
#include <string>
#include <vector>

namespace demo {

// A raw column-major image for `sprbuild <file> -i <width> <height> <x> <y>`.
struct RawSprite {
    std::string file;  // under raw/, lower case; its base name gives the lump name
    std::string lumpName;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

struct GbaRebuildInputs {
    bool fromFreedoom = false;
    std::vector<RawSprite> sprites;
    std::vector<std::string> spriteList;  // the SPRLIST entries, in order
    std::vector<std::string> levelLumps;  // the map's lump names: marker, ten lumps, LEAFS
    std::vector<std::string> listPaths;   // the list file's paths, in lump order
};

#ifdef _WIN32
inline constexpr const char* kFreedoomWad = "Z:/usr/share/games/doom/freedoom2.wad";  // the Linux files under wine
#else
inline constexpr const char* kFreedoomWad = "/usr/share/games/doom/freedoom2.wad";
#endif
inline constexpr std::size_t kSampleRomSize = 8 << 20;
inline constexpr std::size_t kGameWadOffset = 606908;

// Writes into `folder`:
//   doom.gba          the game's ROM image: 0xFF throughout but for a title
//                     and the game's big-endian WAD at byte 606908, which
//                     holds the same sprites as sprite pairs and the level
//                     compressed
//   raw/*.raw         sprite pictures, 251 marking a transparent pixel
//   sprites.txt       one line per picture: file width height x y
//   SPRLIST.lmp       the sprite name list
//   lumps/*.lmp       the other lump files (palette, markers, the level MAP01)
//   GBADOOM.lst       the lump list file; its paths are relative to `folder`
//                     and name the sprite files and tables in sprbuild/
GbaRebuildInputs writeGbaRebuildInputs(const std::filesystem::path& folder, const std::string& freedoomWad = kFreedoomWad);

}  // namespace demo
