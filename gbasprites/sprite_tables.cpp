#include "gbasprites/sprite_tables.hpp"

#include "gbasprites/directory_index.hpp"

namespace gbasprites {

namespace {

struct FrameScan {
    std::optional<Name> invalid;
    std::size_t next = 0;  // where the scan goes on
};

// A frame of rotated pictures: the entries start, start + 2, ... (a sprite
// lump and its data lump come in pairs) while they keep the frame letter.
// Slots the run does not name keep what the sprite's previous frame left.
FrameScan takeRotationRun(std::span<const Name> directory, const DirectoryIndex& index, std::size_t start,
                          FrameRecord& slots, TableOutput& out) {
    slots.rotated = true;
    const std::uint8_t letter = directory[start][kFrameLetter];
    std::size_t member = start;
    for (; member < directory.size() && directory[member][kFrameLetter] == letter; member += 2) {
        const Name& name = directory[member];
        out.inspecting(name);
        if (!isViewAngle(name[kRotation])) return {name, 0};
        const std::int32_t picture = index.findFirst(name);
        slots.pictures[viewAngleSlot(name[kRotation])] = picture;
        slots.mirrored[viewAngleSlot(name[kRotation])] = 0;
        if (name[kMirrorFrame] != 0) {
            if (name[kMirrorFrame] != letter || !isViewAngle(name[kMirrorRotation])) return {name, 0};
            slots.pictures[viewAngleSlot(name[kMirrorRotation])] = picture;
            slots.mirrored[viewAngleSlot(name[kMirrorRotation])] = 1;
        }
    }
    out.frame(slots);
    return {std::nullopt, member - 1};  // the last member's data lump
}

}  // namespace

std::optional<Name> deriveSpriteTables(std::span<const Name> directory, std::span<const SpriteName> list,
                                       TableOutput& out) {
    const DirectoryIndex index(directory);
    std::uint32_t offset = 0;
    for (auto sprite = list.rbegin(); sprite != list.rend(); ++sprite) {
        FrameRecord slots;
        std::uint32_t frames = 0;
        std::size_t next = 0;
        for (const std::size_t start : index.frameStarts(*sprite)) {
            if (start < next) continue;  // inside a rotation run already taken
            ++frames;
            const Name& name = directory[start];
            if (name[kRotation] == '0') {
                out.inspecting(name);
                slots.rotated = false;
                slots.pictures.fill(index.findFirst(name));
                slots.mirrored.fill(0);
                out.frame(slots);
                next = start + 1;
                continue;
            }
            const FrameScan scan = takeRotationRun(directory, index, start, slots, out);
            if (scan.invalid) return scan.invalid;
            next = scan.next;
        }
        out.sprite({frames, offset});
        offset += frames * static_cast<std::uint32_t>(kFrameRecordSize);
    }
    return std::nullopt;
}

}  // namespace gbasprites
