#pragma once
// Deriving SPRDEF and SPRTABLE from a WAD directory's names and a sprite
// name list. Only names and their order matter; no lump data is read.

#include <optional>
#include <span>

#include "gbasprites/picture_name.hpp"
#include "gbasprites/sprite_records.hpp"

namespace gbasprites {

// Receives the derivation's results as they come, so that a run which
// stops at an invalid sprite has already written what came before it.
class TableOutput {
public:
    virtual ~TableOutput() = default;
    // Every picture taken, before it is used.
    virtual void inspecting(const Name& picture) = 0;
    virtual void frame(const FrameRecord& frame) = 0;
    virtual void sprite(const SpriteTableRecord& sprite) = 0;
};

// The list is taken from its last entry to its first. Returns the name of
// the picture that makes its sprite invalid (a mirrored use of another
// frame, a mirrored use without a rotation, or a rotation outside '1'-'8'
// in a rotation run); nothing when the tables are complete.
std::optional<Name> deriveSpriteTables(std::span<const Name> directory, std::span<const SpriteName> list,
                                       TableOutput& out);

}  // namespace gbasprites
