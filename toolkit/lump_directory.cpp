/*
 * Holds one console WAD in memory and serves its directory. fromBytes finds the IWAD header at the
 * base offset or at byte 0, copies it, and re-encodes each parsed entry into its stored bytes, so
 * integers stay in the edition's byte order and name bytes can be edited in place. position and
 * size decode fields on demand. Name lookups go through an index that is built at the first
 * findLump and kept in step by clearCompressedFlag. loadLump picks a codec per entry, checks that
 * the size is plausible for the bytes that follow, and expands; every inconsistency throws through
 * damaged. For Nintendo 64 files, chooseCodecByFamily has to run before loadLump for the second
 * codec to be picked.
 */
#include "toolkit/lump_directory.hpp"

#include <algorithm>

#include "common/byte_buffer.hpp"
#include "common/file_io.hpp"
#include "common/lump_names.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/wad_directory.hpp"
#include "toolkit/expand.hpp"
#include "toolkit/messages.hpp"
#include "toolkit/n64_codec.hpp"

namespace toolkit {

namespace wad = common::wad;
using common::ToolError;

namespace {
// True when common::fits accepts a whole header at pos and the bytes there begin with the IWAD
// identification.
bool isIwadAt(std::span<const std::uint8_t> file, std::uint64_t pos) {
    return common::fits(file.size(), pos, wad::kHeaderSize) &&
           std::equal(wad::kIwad.begin(), wad::kIwad.end(), file.begin() + static_cast<std::ptrdiff_t>(pos));
}
}  // namespace

// A file that cannot be read reports the same message as a file without a header.
LumpDirectory LumpDirectory::open(const std::string& path, common::ByteOrder order, std::uint32_t baseOffset) {
    auto file = common::readFile(path);
    if (!file) throw ToolError(msg::kNoIwadHeader);
    return fromBytes(std::move(*file), order, baseOffset);
}

LumpDirectory LumpDirectory::fromBytes(std::vector<std::uint8_t> file, common::ByteOrder order,
                                       std::uint32_t baseOffset) {
    LumpDirectory dir;
    dir.file_ = std::move(file);
    dir.order_ = order;
    dir.base_ = baseOffset;
    // Falling back moves the base to 0 as well, so every lump position is then counted from the
    // start of the file. For example, Jaguar's base of 262144 applied to a bare WAD falls back
    // this way.
    if (!isIwadAt(dir.file_, dir.base_)) {
        dir.base_ = 0;
        if (!isIwadAt(dir.file_, 0)) throw ToolError(msg::kNoIwadHeader);
    }
    // The header is known to fit here, because isIwadAt accepted it at base_.
    std::copy_n(dir.file_.begin() + static_cast<std::ptrdiff_t>(dir.base_), wad::kHeaderSize, dir.header_.begin());

    auto read = wad::readDirectory(dir.file_, order, dir.base_);
    if (!read.directory) throw ToolError(msg::kDamagedDirectory);
    dir.directoryOffset_ = read.directory->header.directoryOffset;
    // Entries are kept as stored, integers in the edition's byte order.
    dir.entries_.reserve(read.directory->entries.size());
    // writeEntry writes each entry again in `order`, which gives back the stored layout that
    // rawName, isCompressed and the flag edits read.
    for (const wad::Entry& entry : read.directory->entries) {
        common::ByteWriter stored(order);
        wad::writeEntry(stored, entry);
        RawEntry& raw = dir.entries_.emplace_back();
        std::copy(stored.bytes().begin(), stored.bytes().end(), raw.begin());
    }
    return dir;
}

std::int32_t LumpDirectory::position(int i) const {
    return common::loadI32(rawEntry(i).data() + wad::kEntryPosOffset, order_);
}

std::int32_t LumpDirectory::size(int i) const {
    return common::loadI32(rawEntry(i).data() + wad::kEntrySizeOffset, order_);
}

// The index is keyed by name, so the entry is removed under its flagged name and added back under
// the cleared one. Without this, findLump would still answer to the old name. Entries that are
// already clear return early.
void LumpDirectory::clearCompressedFlag(int i) {
    if (!isCompressed(i)) return;
    if (index_) index_->remove(nameOf(i), i);
    // Only the flag bit of the first name byte changes; the other bits and bytes stay as stored.
    entries_[static_cast<std::size_t>(i)][wad::kEntryNameOffset] &= static_cast<std::uint8_t>(~wad::kCompressedFlag);
    if (index_) index_->add(nameOf(i), i);
}

wad::Name LumpDirectory::nameOf(int i) const {
    wad::Name name;
    std::copy_n(rawName(i), name.size(), name.begin());
    return name;
}

std::string LumpDirectory::displayName(int i) const { return common::displayName(rawName(i)); }

void LumpDirectory::chooseCodecByFamily() {
    byFamily_ = true;
    // findLump gives -1 when a marker is absent; codec() then treats no lump as a texture.
    textureFirst_ = findLump("T_START");
    textureLast_ = findLump("T_END");
}

LumpCodec LumpDirectory::codec(int i) const {
    if (!isCompressed(i)) return LumpCodec::None;
    if (!byFamily_) return LumpCodec::Lzss;
    // With T_START at 100 and T_END at 200, flagged entry 150 is a texture. If T_END is missing,
    // textureLast_ is -1 and `i <= -1` fails for every entry.
    const bool texture = textureFirst_ >= 0 && i >= textureFirst_ && i <= textureLast_;
    const std::string name = displayName(i);
    const bool level = name.starts_with("MAP") || name.starts_with("DEMO");
    return texture || level ? LumpCodec::Nintendo64 : LumpCodec::Lzss;
}

// This builds the index from a const method, which is why index_ is mutable. Duplicate names
// resolve to the last entry.
int LumpDirectory::findLump(std::string_view name) const {
    if (!index_) {
        index_.emplace();
        for (int i = 0; i < lumpCount(); ++i) index_->add(nameOf(i), i);
    }
    return index_->last(common::foldedKey(name));
}

void LumpDirectory::damaged(int i) const {
    throw ToolError(common::format(msg::kDamagedLump, common::printableName(displayName(i)).c_str()));
}

std::span<const std::uint8_t> LumpDirectory::bytesFrom(int i) const {
    const std::int32_t pos = position(i);
    // Negative fields are rejected before they are widened to unsigned.
    if (pos < 0 || size(i) < 0) damaged(i);
    const std::uint64_t start = base_ + static_cast<std::uint64_t>(pos);
    // A start exactly at the end of the file is accepted and gives an empty span.
    if (start > file_.size()) damaged(i);
    return std::span(file_).subspan(static_cast<std::size_t>(start));
}

std::span<const std::uint8_t> LumpDirectory::storedBytes(int i) const {
    const auto rest = bytesFrom(i);
    // The span is clipped at the end of the file: size 100 with 40 bytes left gives 40 bytes.
    return rest.first(std::min<std::size_t>(rest.size(), static_cast<std::size_t>(size(i))));
}

std::vector<std::uint8_t> LumpDirectory::loadStoredLump(int i) const {
    const auto stored = storedBytes(i);
    // Unlike storedBytes, the full size is required here, so the 40-of-100 case is damage.
    if (stored.size() != static_cast<std::size_t>(size(i))) damaged(i);
    return {stored.begin(), stored.end()};
}

std::vector<std::uint8_t> LumpDirectory::loadLump(int i) const {
    const LumpCodec chosen = codec(i);
    if (chosen == LumpCodec::None) return loadStoredLump(i);
    // The stream's own length is stored nowhere: it may run to the end of the file.
    const auto stream = bytesFrom(i);
    const auto expected = static_cast<std::uint64_t>(size(i));
    const bool second = chosen == LumpCodec::Nintendo64;
    // The size is rejected before `out` is allocated from it. For the second codec, 1000 available
    // bytes allow at most 1000*8*64/5 = 102400 bytes.
    if (!(second ? plausibleN64ExpandedSize : plausibleExpandedSize)(expected, stream.size())) damaged(i);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(expected));
    const ExpandResult result = second ? expandN64(stream, out) : expand(stream, out);
    // Any status other than Ended, such as a stream ending early, counts as damage.
    if (result.status != ExpandStatus::Ended) damaged(i);
    return out;
}

}  // namespace toolkit
