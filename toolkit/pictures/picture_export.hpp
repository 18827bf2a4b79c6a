#pragma once
// Every picture of a console WAD as an 8-bit RGBA PNG, in its edition's
// colours, for a whole-WAD export. Each picture gives a PNG named after its
// lump, NNNN_NAME.png (a texture with several palettes adds NNNN_NAME.1.png,
// .2.png, ...), or one failure line: a lump that cannot be drawn is reported
// and skipped, and the export goes on. Nothing here writes files.
//
// Which lumps are pictures ("a range" is the lumps strictly between the two
// markers; lumps of size 0, level lumps, PLAYPAL, TEXTURE1 and the like are
// never pictures):
//
// Atari Jaguar, coloured by PLAYPAL palette 0 (768 bytes of R, G, B):
//   - a lump followed by a lump named "." is a sprite header and "." its
//     pixels: one picture, named after the header lump; rows no post covers
//     are transparent. A "." with no header before it is reported;
//   - every lump in the F_START..F_END range is a 64 x 64 flat;
//   - a lump named in TEXTURE1 is a wall texture of the size TEXTURE1 gives
//     (pixels column after column). TEXTURE1 has the PC layout in either
//     byte order: the order under which more of its textures fit their
//     lumps is taken (little-endian on a tie), and a note says which;
//   - any other lump that is exactly a 16-byte header (big-endian width and
//     height first) and width x height pixels is a full-screen picture.
// PlayStation, coloured by PLAYPAL (512-byte palettes of 15-bit colours):
//   - every lump in the S_START..S_END, T_START..T_END and F_START..F_END
//     ranges is a picture (8-byte header, rows); in S_START..S_END colour 0
//     is transparent;
//   - any other lump that is exactly such a header and its pixels (up to 3
//     bytes more) is a picture;
//   - STATUS, LOADING and LEGALS use palette 16, DOOM palette 17, the rest
//     palette 0.
// Nintendo 64, each picture with its own palette (alpha bit 0 transparent):
//   - every lump in S_START..S_END is a sprite, except the PAL... palette
//     lumps; so are SFONT, STATUS, SPACE, MOUNTA to MOUNTC and JPMSG...;
//   - every lump in T_START..T_END is a texture or flat: one PNG for each of
//     its palettes;
//   - every other lump after T_END, except levels (MAP...) and demos
//     (DEMO...), is a graphic with a 256-colour palette; CLOUD's odd rows
//     are interleaved like a sprite's; one without a palette (FIRE) is drawn
//     with a grey ramp, and a note says so.
// Game Boy Advance, coloured by PLAYPAL palette 0, read as R, G, B triples
// when its size is a multiple of 768, else as 15-bit colours when it is a
// multiple of 512 (a note says which):
//   - in S_START..S_END, a lump followed by its data lump (a name ending in
//     DATA at characters 5 to 8) is a sprite pair, named after the sprite
//     lump; rows no post covers are transparent. A lump in the range that
//     has no data lump after it is reported.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/lump_directory.hpp"
#include "toolkit/modes.hpp"
#include "toolkit/pictures/picture_types.hpp"

namespace toolkit::pictures {

// A lump's expanded bytes, or why they could not be had. A loader may also
// throw common::ToolError; its line is then the reason.
using LumpBytes = Result<std::vector<std::uint8_t>>;
using LumpLoader = std::function<LumpBytes(int index)>;

struct ExportedPicture {
    int index = 0;         // of the lump the picture is named after
    std::string fileName;  // NNNN_NAME.png or NNNN_NAME.k.png
    std::vector<std::uint8_t> png;
};

struct FailedPicture {
    int index = 0;
    std::string name;  // as in the file names: flag cleared, unsafe bytes as %XX
    std::string why;   // one line, no line end
};

// Takes each outcome as it comes, in directory order, so an export can write
// a picture and let it go.
class PictureSink {
public:
    virtual ~PictureSink() = default;
    virtual void exported(ExportedPicture picture) = 0;
    virtual void failed(FailedPicture failure) = 0;
    virtual void note(std::string text) = 0;  // for the index, one line, no line end
};

void renderPictures(Mode edition, const LumpDirectory& directory, const LumpLoader& load, PictureSink& sink);

// All outcomes gathered.
struct PictureExport {
    std::vector<ExportedPicture> pictures;
    std::vector<FailedPicture> failures;
    std::vector<std::string> notes;
};
PictureExport renderPictures(Mode edition, const LumpDirectory& directory, const LumpLoader& load);

// NNNN_NAME: the directory index with at least four digits, then the stored
// name up to its first zero byte with the compression flag cleared, letter
// case kept, and every byte outside printable ASCII, blanks and / \ : * ? " <
// > | % written as %XX.
std::string lumpFileStem(int index, const std::uint8_t* rawName);
std::string printableLumpName(const std::uint8_t* rawName);

}  // namespace toolkit::pictures
