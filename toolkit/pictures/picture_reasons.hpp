/*
 * Holds the printf patterns for every failure reason and index note of the picture export. Each is
 * passed to common::format with arguments whose types must match its conversions: %zu takes a
 * size_t, %lld a long long, %llu an unsigned long long, %u an unsigned and %d an int. Callers cast
 * to those types where theirs differ, as the PlayStation decoder does for header sizes and
 * readPixels does for the byte count. None ends in a line end, since each becomes one line of the
 * failure list or the index.
 */
#pragma once
// Every reason the picture export gives for a lump it could not draw, and
// its notes, together. Patterns are printf patterns; no line ends.

namespace toolkit::pictures::reason {

// Layouts.
inline constexpr const char* kHeaderShort = "%zu bytes, too short for a %zu-byte picture header";
inline constexpr const char* kImpossibleSize = "impossible size %lld x %lld";
// The arguments are width, height, bytes needed, then bytes left after the header. readPixels
// passes 0 for the last when the start already lies past the lump's end.
inline constexpr const char* kPixelsShort = "%d x %d pixels need %llu bytes after the header, the lump has %zu";
inline constexpr const char* kTableShort = "the column offset table of %d columns runs past the lump's end";
inline constexpr const char* kColumnOutside = "column %d starts outside the lump";
inline constexpr const char* kColumnUnended = "column %d runs past the lump's end";
inline constexpr const char* kPostPastBottom = "column %d has a post past the picture's bottom";
inline constexpr const char* kPostPixelsOutside = "column %d has a post whose pixels lie outside the pixel lump";
inline constexpr const char* kIndexPastPalette = "pixel value %u has no colour in a palette of %zu";
// 64 x 64 one-byte pixels make 4096 bytes; the argument is the lump's actual size.
inline constexpr const char* kFlatSize = "%zu bytes, not a 64 x 64 flat (4096 bytes)";
inline constexpr const char* kTextureShort = "TEXTURE1 gives %d x %d, the lump has only %zu bytes";
inline constexpr const char* kNoPixelLump = "no pixel lump follows the sprite header";
inline constexpr const char* kNoSpriteHeader = "pixel lump without a sprite header before it";
inline constexpr const char* kNoSpriteLump = "sprite data lump without a sprite lump before it";
inline constexpr const char* kNoDataLump = "no sprite data lump (....DATA) follows the sprite lump";
inline constexpr const char* kNoPalettes = "the texture has no palette";
inline constexpr const char* kTooManyPalettes = "%u palettes, more than a texture can plausibly carry";
inline constexpr const char* kPalettesOutside = "%u palettes run past the lump's end (%zu bytes)";
inline constexpr const char* kPaletteOutside = "the palette at byte %llu runs past the lump's end (%zu bytes)";
// The argument is the entry distance, so a sprite at lump 2 with a distance of 5 reports 5.
inline constexpr const char* kExternalPaletteMissing = "its palette lump would be %d entries before it, before the first lump";
// The palette lump's printable name comes first, then why it could not be loaded or decoded.
inline constexpr const char* kPaletteLumpFailed = "its palette lump %s: %s";
inline constexpr const char* kPngFailed = "PNG encoding: %s";

// Palettes shared by the whole WAD.
inline constexpr const char* kNoPlaypal = "no PLAYPAL lump for the colours";
inline constexpr const char* kNamedLumpFailed = "%s: %s";
// The arguments are PLAYPAL's size, the palette number asked for, then the bytes one palette takes
// (512 on PlayStation).
inline constexpr const char* kPlaypalShort = "PLAYPAL is %zu bytes, too short for palette %d (%zu bytes a palette)";
inline constexpr const char* kGbaPlaypalSize = "PLAYPAL is %zu bytes, neither a multiple of 768 (RGB triples) nor of 512 (15-bit colours)";

// Notes for the index.
inline constexpr const char* kNoteGbaTriples = "palette: GBA PLAYPAL read as RGB triples (768 bytes a palette)";
inline constexpr const char* kNoteGba15Bit = "palette: GBA PLAYPAL read as 15-bit colours (512 bytes a palette)";
// The arguments are the byte order taken, then how many textures fit their lumps out of all of
// them.
inline constexpr const char* kNoteTexture1 = "TEXTURE1 read %s: %d of its %d textures fit their lumps";
inline constexpr const char* kNoteTexture1Failed = "%s: no wall textures";
inline constexpr const char* kNoteTexture1Unread = "TEXTURE1 could not be read in either byte order: no wall textures";
// The argument is the graphic's printable raw name, as used in its file name.
inline constexpr const char* kNoteGreyRamp = "%s has no palette: drawn with a grey ramp (value v as grey v)";

}  // namespace toolkit::pictures::reason
