/*
 * Builds the sprite tables a slow, direct way so the library's indexed derivation can be checked
 * against it, and also collects that derivation into the same TablesResult. referenceTables walks
 * the list from its last entry back and scans the whole directory for each sprite. It finds each
 * picture by linear lookup, appends one 44-byte record per frame to sprdef and a frame count and
 * offset per sprite to sprtable, and records every picture it inspects. derivedTables passes a
 * Collect sink to gbasprites::deriveSpriteTables, which encodes each callback into the same
 * fields, so equal results mean equal messages and bytes.
 */
#include "reference_tables.hpp"

#include <cstring>

#include "common/byte_order.hpp"
#include "common/lump_names.hpp"
#include "gbasprites/sprite_tables.hpp"

namespace sprites_test {

using common::ByteOrder;
using gbasprites::Name;
using gbasprites::SpriteName;

std::string printed(const Name& name) { return gbasprites::nameText(name); }

namespace {

void put32(fixture::Bytes& out, std::uint32_t v) {
    std::uint8_t b[4];
    common::store32(b, v, ByteOrder::Little);
    out.insert(out.end(), b, b + 4);
}

bool viewAngle(std::uint8_t c) { return c >= '1' && c <= '8'; }

std::int32_t lookup(const std::vector<Name>& directory, const Name& name) {
    for (std::size_t j = 0; j < directory.size(); ++j)
        if (common::namesEqualUpToNul(directory[j].data(), name.data())) return static_cast<std::int32_t>(j);
    return -1;
}

class Collect : public gbasprites::TableOutput {
public:
    explicit Collect(TablesResult& result) : result_(result) {}
    void inspecting(const Name& picture) override { result_.inspected.push_back(printed(picture)); }
    void frame(const gbasprites::FrameRecord& frame) override {
        const auto bytes = gbasprites::encodeFrameRecord(frame);
        result_.sprdef.insert(result_.sprdef.end(), bytes.begin(), bytes.end());
    }
    void sprite(const gbasprites::SpriteTableRecord& sprite) override {
        const auto bytes = gbasprites::encodeSpriteTableRecord(sprite);
        result_.sprtable.insert(result_.sprtable.end(), bytes.begin(), bytes.end());
    }

private:
    TablesResult& result_;
};

}  // namespace

TablesResult referenceTables(const std::vector<Name>& directory, const std::vector<SpriteName>& list) {
    TablesResult result;
    std::uint32_t offset = 0;
    // Counting k down from list.size() handles the last list entry first, which is why a sprite
    // listed last gets SPRTABLE offset 0.
    for (std::size_t k = list.size(); k-- > 0;) {
        std::uint8_t rotated = 0;
        std::int32_t pictures[8] = {};
        std::uint8_t mirrored[8] = {};
        std::uint32_t frames = 0;
        std::size_t i = 0;
        while (i < directory.size()) {
            const Name& name = directory[i];
            // A lump opens a frame when its first four bytes match the sprite, it has a fifth
            // character, and its sixth character is 0 to 8; data lumps such as TROODATA fail the
            // digit test.
            const bool starts = std::memcmp(name.data(), list[k].data(), 4) == 0 && name[4] != 0 && name[5] >= '0' &&
                                name[5] <= '8';
            if (!starts) {
                ++i;
                continue;
            }
            ++frames;
            if (name[5] == '0') {
                result.inspected.push_back(printed(name));
                rotated = 0;
                for (int r = 0; r < 8; ++r) pictures[r] = lookup(directory, name), mirrored[r] = 0;
                ++i;
            } else {
                rotated = 1;
                const std::uint8_t letter = name[4];
                std::size_t last = i;
                // A rotated frame's members are taken from every second entry, skipping the data
                // lump after each, while the frame letter stays the same.
                for (std::size_t m = i; m < directory.size() && directory[m][4] == letter; m += 2) {
                    const Name& member = directory[m];
                    result.inspected.push_back(printed(member));
                    if (!viewAngle(member[5])) {
                        result.invalid = printed(member);
                        return result;
                    }
                    pictures[member[5] - '1'] = lookup(directory, member);
                    mirrored[member[5] - '1'] = 0;
                    if (member[6] != 0) {
                        if (member[6] != letter || !viewAngle(member[7])) {
                            result.invalid = printed(member);
                            return result;
                        }
                        pictures[member[7] - '1'] = lookup(directory, member);
                        mirrored[member[7] - '1'] = 1;
                    }
                    last = m;
                }
                // Scanning resumes just after the last member's position, so the members already
                // taken are not counted again as new frames.
                i = last + 1;
            }
            result.sprdef.push_back(rotated);
            result.sprdef.insert(result.sprdef.end(), 3, 0);
            for (std::int32_t p : pictures) put32(result.sprdef, static_cast<std::uint32_t>(p));
            result.sprdef.insert(result.sprdef.end(), mirrored, mirrored + 8);
        }
        put32(result.sprtable, frames);
        put32(result.sprtable, offset);
        // Each frame adds 44 bytes: 4 for the flag and padding, 32 for indices and 8 for mirror
        // bytes. A sprite with 21 frames therefore moves the next offset by 924.
        offset += frames * 44;
    }
    return result;
}

TablesResult derivedTables(const std::vector<Name>& directory, const std::vector<SpriteName>& list) {
    TablesResult result;
    Collect collect(result);
    if (const auto invalid = gbasprites::deriveSpriteTables(directory, list, collect)) result.invalid = printed(*invalid);
    return result;
}

}  // namespace sprites_test
