#pragma once
// The samples' pictures, drawn in code in the colours of sample_palette.hpp:
// wall textures, flats, monster and item sprites, a title picture and a
// status bar. Each edition's sample WAD stores them in its own layouts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/console_pictures.hpp"

namespace demo {

using fixture::Picture;

// A wall texture (or a flat kept among them) of at most 16 colours, so the
// Nintendo 64 can store it with 4 bits a pixel.
struct Texture {
    std::string name;
    Picture shades;  // local colours 0 to 15
    // Each local colour's palette index; the first set is the texture's own,
    // the others alternative colourings (a switch's lamp lit).
    std::vector<std::array<std::uint8_t, 16>> colourSets;
};

// The texture in palette indices, coloured by set `set`.
Picture inPalette(const Texture& texture, std::size_t set = 0);

// FLOOR4 (tiled floor), STWAR01 (grey metal panels), TECH04 (big stone
// blocks), BRICK01 (red bricks), SW1STAR (a switch, lamp red or green):
// the wall textures the sample level names, in this order.
std::vector<Texture> wallTextures();

struct NamedPicture {
    std::string name;
    Picture picture;
};

// FLOOR4_8 (flagstones) and CEIL3_5 (a ceiling lamp): the sample level's
// floor and ceiling, 64 x 64.
std::vector<NamedPicture> flats();

// TROOA1, TROOB1 (a round horned monster, standing and striding) and POSSA1
// (a helmeted one with a gun); colour 0 is transparent, and each has its
// offsets set as the game places sprites (left: half the width, top: the
// feet near the bottom).
std::vector<NamedPicture> monsterSprites();

// BON1A0: a small potion of 16 colours, 0 transparent.
Texture potionSprite();

// A 320 x 200 title picture: a sunset over hills and a grid, "DEMO" in
// bevelled letters.
Picture titlePicture();

// A 256 x 32 status bar: health, a face, ammunition.
Picture statusBar();

}  // namespace demo
