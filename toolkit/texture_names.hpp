#pragma once
// The Jaguar and GBA editions call some wall textures by other names than the
// PC edition; converted levels can refer to the PC names instead.

#include <cstdint>
#include <span>
#include <string_view>

namespace toolkit {

struct TextureRename {
    std::string_view console;
    std::string_view pc;
};

// Every console name the table knows, with its PC name (often the same).
std::span<const TextureRename> textureRenames();

// Rewrites one 8-byte name field: a name the table knows (any letter case)
// becomes its PC name; every name is written back zero-filled.
void translateTextureName(std::span<std::uint8_t, 8> field);

// Translates the three texture names of every whole 30-byte sidedef record.
void translateSidedefs(std::span<std::uint8_t> sidedefs);

}  // namespace toolkit
