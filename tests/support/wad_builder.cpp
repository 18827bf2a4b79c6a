/*
 * Assembles a WAD in memory from items queued by the chained setters. build writes a 12-byte
 * header whose count and directory fields start as zeros, then each item's data in the order it
 * was added, then one directory entry per item. Only after that does it patch the two header
 * fields, because the directory offset is known only then. buildAt runs build and copies the
 * result to a base offset inside a filled image, so every position stays relative to the WAD
 * header rather than to the image.
 */
#include "support/wad_builder.hpp"

#include <algorithm>

#include "common/byte_buffer.hpp"
#include "common/wad_format.hpp"
#include "support/lzss_compressor.hpp"

namespace fixture {

namespace wad = common::wad;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string flagged(std::string_view name) {
    std::string stored(name);
    // An empty name is returned unchanged, since it has no first byte to flag.
    if (!stored.empty()) stored[0] = static_cast<char>(static_cast<std::uint8_t>(stored[0]) | wad::kCompressedFlag);
    return stored;
}

WadBuilder& WadBuilder::identification(std::string_view id) {
    identification_ = std::string(id);
    return *this;
}

WadBuilder& WadBuilder::alignLumps(std::uint8_t fill) {
    alignFill_ = fill;
    return *this;
}

WadBuilder& WadBuilder::lump(std::string_view name, Bytes data) {
    const auto size = static_cast<std::int32_t>(data.size());
    items_.push_back({std::string(name), std::move(data), std::nullopt, size});
    return *this;
}

WadBuilder& WadBuilder::compressedLump(std::string_view name, const Bytes& data) {
    // The size field records the length of the uncompressed data, not the length of the stream
    // that is actually stored.
    return compressedStream(name, compress(data), static_cast<std::int32_t>(data.size()));
}

WadBuilder& WadBuilder::compressedStream(std::string_view name, Bytes stream, std::int32_t expandedSize) {
    items_.push_back({flagged(name), std::move(stream), std::nullopt, expandedSize});
    return *this;
}

WadBuilder& WadBuilder::entry(std::string_view name, std::int32_t position, std::int32_t size) {
    // The item carries no data, so build writes nothing for it and puts the forged position and
    // size into the directory exactly as given.
    items_.push_back({std::string(name), {}, position, size});
    return *this;
}

WadBuilder& WadBuilder::lumpCountField(std::int32_t count) {
    countField_ = count;
    return *this;
}

WadBuilder& WadBuilder::directoryOffsetField(std::int32_t offset) {
    directoryField_ = offset;
    return *this;
}

Bytes WadBuilder::build() const {
    common::ByteWriter out(order_);
    out.append(bytesOf(identification_.substr(0, 4)));
    // An identification shorter than 4 bytes is padded with zeros, so "PW" is written as P, W, 0,
    // 0; a longer one has already been cut to 4 bytes.
    out.fill(4 - std::min<std::size_t>(4, identification_.size()), 0);
    // These are placeholders for the lump count and the directory offset, which are patched at the
    // end of build.
    out.i32(0);
    out.i32(0);

    std::vector<std::int32_t> positions;
    for (const Item& item : items_) {
        // A forged position is kept as given. Otherwise the position is the writer's current size,
        // which is the offset of the data from the header.
        positions.push_back(item.position.value_or(static_cast<std::int32_t>(out.size())));
        out.append(item.data);
        // The padding is (4 - size % 4) % 4 bytes: 5 bytes of data get 3 fill bytes, while 8 bytes
        // get none.
        if (alignFill_) out.fill((4 - item.data.size() % 4) % 4, *alignFill_);
    }
    const auto directory = static_cast<std::int32_t>(out.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        // An aligned plain lump's size field counts its fill bytes, as the GBA IWAD's does.
        const bool plain = !item.position && item.size == static_cast<std::int32_t>(item.data.size());
        // Padding the size applies only to unforged items whose size equals their stored length; 5
        // bytes become (5 + 3) / 4 * 4 = 8.
        const std::int32_t size = alignFill_ && plain ? static_cast<std::int32_t>((item.data.size() + 3) / 4 * 4) : item.size;
        wad::writeEntry(out, {positions[i], size, wad::nameFromText(item.name)});
    }

    // An overridden count is written as given even if it disagrees with the number of entries
    // actually written.
    out.patch32(wad::kCountOffset, static_cast<std::uint32_t>(countField_.value_or(static_cast<std::int32_t>(items_.size()))));
    out.patch32(wad::kDirOffsetOffset, static_cast<std::uint32_t>(directoryField_.value_or(directory)));
    return out.take();
}

Bytes WadBuilder::buildAt(std::size_t base, std::size_t imageSize, std::uint8_t fill) const {
    const Bytes wadBytes = build();
    // The image is at least large enough to hold the whole WAD at base. With the default imageSize
    // of 0 it is exactly base plus the WAD's size, and the bytes before base also get the fill
    // value.
    Bytes image(std::max(imageSize, base + wadBytes.size()), fill);
    std::copy(wadBytes.begin(), wadBytes.end(), image.begin() + static_cast<std::ptrdiff_t>(base));
    return image;
}

}  // namespace fixture
