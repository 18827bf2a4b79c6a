#include "gbasprites/directory_index.hpp"

#include "common/byte_order.hpp"

namespace gbasprites {

namespace {

std::uint32_t spriteKey(const std::uint8_t* four) { return common::load32(four, common::ByteOrder::Little); }

// Names that compare equal up to a zero byte share one key: the bytes
// after the first zero are taken as zero.
std::uint64_t nameKey(const Name& name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < name.size() && name[i] != 0; ++i) key |= static_cast<std::uint64_t>(name[i]) << (8 * i);
    return key;
}

}  // namespace

DirectoryIndex::DirectoryIndex(std::span<const Name> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Name& name = names[i];
        firstByName_.try_emplace(nameKey(name), static_cast<std::int32_t>(i));
        if (canStartFrame(name)) frameStarts_[spriteKey(name.data())].push_back(i);
    }
}

std::span<const std::size_t> DirectoryIndex::frameStarts(const SpriteName& sprite) const {
    const auto found = frameStarts_.find(spriteKey(sprite.data()));
    if (found == frameStarts_.end()) return {};
    return found->second;
}

std::int32_t DirectoryIndex::findFirst(const Name& name) const {
    const auto found = firstByName_.find(nameKey(name));
    return found == firstByName_.end() ? -1 : found->second;
}

}  // namespace gbasprites
