#include "toolkit/n64_rom.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "common/byte_buffer.hpp"
#include "common/wad_directory.hpp"
#include "common/wad_format.hpp"

namespace toolkit::n64 {

namespace wad = common::wad;

namespace {

struct BuildInfo {
    RomBuild build;
    std::string_view name;
    std::uint8_t country;                   // header byte 0x3E
    std::uint8_t version;                   // header byte 0x3F
    std::string_view title;                 // at 0x20, blank-padded
    std::optional<std::uint8_t> crc1First;  // header byte 0x10, where it tells builds apart
    std::uint64_t wadOffset;
    std::uint64_t wadLength;
};

constexpr std::array<BuildInfo, 4> kBuilds{{
    {RomBuild::Usa10, "USA 1.0", 'E', 0, "Doom64", 0xA8, 0x63D10, 0x5D18B0},
    {RomBuild::UsaRevision1, "USA revision 1", 'E', 1, "Doom64", 0x42, 0x63DC0, 0x5D301C},
    {RomBuild::Europe, "Europe", 'P', 0, "Doom64", std::nullopt, 0x63F60, 0x5D6CDC},
    {RomBuild::Japan, "Japan", 'J', 0, "DOOM64", std::nullopt, 0x64580, 0x5D8478},
}};

constexpr std::size_t kCartHeaderSize = 0x40;
constexpr std::size_t kCrc1At = 0x10;
constexpr std::size_t kTitleAt = 0x20;
constexpr std::size_t kTitleSize = 20;
constexpr std::size_t kCountryAt = 0x3E;
constexpr std::size_t kVersionAt = 0x3F;

// More lumps than any plausible IWAD holds; it also bounds what a candidate's
// directory costs to read.
constexpr std::int32_t kMaxLumps = 65536;
constexpr std::size_t kSearchChunk = 1 << 20;  // a multiple of 4: no aligned mark straddles two chunks

bool titleIs(std::span<const std::uint8_t> field, std::string_view title) {
    if (!std::equal(title.begin(), title.end(), field.begin())) return false;
    return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(title.size()), field.end(),
                       [](std::uint8_t b) { return b == ' ' || b == 0; });
}

std::optional<BuildInfo> retailBuildOf(std::span<const std::uint8_t> header) {
    const auto title = header.subspan(kTitleAt, kTitleSize);
    for (const BuildInfo& info : kBuilds) {
        if (header[kCountryAt] == info.country && header[kVersionAt] == info.version && titleIs(title, info.title) &&
            (!info.crc1First || header[kCrc1At] == *info.crc1First)) {
            return info;
        }
    }
    return std::nullopt;
}

// The game takes the identification in any case.
bool isIwadMark(std::span<const std::uint8_t> four) {
    return std::equal(wad::kIwad.begin(), wad::kIwad.end(), four.begin(),
                      [](std::uint8_t want, std::uint8_t got) { return want == (got & ~0x20); });
}

std::optional<wad::Header> readWadHeader(RomImage& image, std::uint64_t pos) {
    std::array<std::uint8_t, wad::kHeaderSize> bytes{};
    if (!image.read(pos, bytes)) return std::nullopt;
    const auto header = wad::readHeader(common::ByteReader(bytes, common::ByteOrder::Little), 0);
    if (!header || !isIwadMark(header->identification)) return std::nullopt;
    return header;
}

// Where the directory ends, counted from the WAD's start, when the header's
// count is plausible and the directory lies after the header within `room`
// bytes.
std::optional<std::uint64_t> directoryEndWithin(const wad::Header& header, std::uint64_t room) {
    if (header.lumpCount <= 0 || header.lumpCount > kMaxLumps) return std::nullopt;
    if (header.directoryOffset < static_cast<std::int32_t>(wad::kHeaderSize)) return std::nullopt;
    const auto start = wad::directoryStart(header, 0, room);
    if (!start) return std::nullopt;
    return *start + static_cast<std::uint64_t>(header.lumpCount) * wad::kEntrySize;
}

// An entry's data lies between the header and the directory. A compressed
// lump's size is its expanded size, so only where its stream starts is
// checked; a plain empty lump has no data to place.
bool entryFits(const wad::Entry& entry, std::int32_t dirOffset) {
    const bool compressed = (entry.name[0] & wad::kCompressedFlag) != 0;
    if (entry.size < 0) return false;
    if (!compressed && entry.size == 0) return true;
    if (entry.position < static_cast<std::int32_t>(wad::kHeaderSize) || entry.position > dirOffset) return false;
    return compressed || entry.size <= dirOffset - entry.position;
}

// The IWAD whose header is at `pos`, when its directory holds together.
std::optional<RomIwad> validatedIwadAt(RomImage& image, std::uint64_t pos) {
    const auto header = readWadHeader(image, pos);
    if (!header) return std::nullopt;
    const auto end = directoryEndWithin(*header, image.size() - pos);
    if (!end) return std::nullopt;

    std::vector<std::uint8_t> directory(static_cast<std::size_t>(header->lumpCount) * wad::kEntrySize);
    if (!image.read(pos + static_cast<std::uint64_t>(header->directoryOffset), directory)) return std::nullopt;
    const common::ByteReader entries(directory, common::ByteOrder::Little);
    for (std::size_t at = 0; at < directory.size(); at += wad::kEntrySize) {
        const wad::Entry entry = *wad::readEntry(entries, at);
        if (at == 0 && entry.position != static_cast<std::int32_t>(wad::kHeaderSize)) return std::nullopt;
        if (!entryFits(entry, header->directoryOffset)) return std::nullopt;
    }
    return RomIwad{RomBuild::Unknown, image.order(), pos, *end, *end};
}

// The game's code comes before the IWAD and holds the text too, so every
// 4-byte aligned mark is a candidate until its directory proves it.
std::optional<RomIwad> searchIwad(RomImage& image) {
    std::vector<std::uint8_t> chunk;
    for (std::uint64_t at = 0; at + 4 <= image.size(); at += kSearchChunk) {
        chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kSearchChunk, image.size() - at) / 4 * 4));
        if (!image.read(at, chunk)) return std::nullopt;
        for (std::size_t k = 0; k < chunk.size(); k += 4) {
            if (!isIwadMark(std::span(chunk).subspan(k, 4))) continue;
            if (auto found = validatedIwadAt(image, at + k)) return found;
        }
    }
    return std::nullopt;
}

// A retail build's IWAD at its known place, with the directory inside the
// known length.
std::optional<RomIwad> retailIwad(RomImage& image, const BuildInfo& info) {
    if (info.wadOffset > image.size() || info.wadLength > image.size() - info.wadOffset) return std::nullopt;
    const auto header = readWadHeader(image, info.wadOffset);
    if (!header) return std::nullopt;
    const auto end = directoryEndWithin(*header, info.wadLength);
    if (!end) return std::nullopt;
    return RomIwad{info.build, image.order(), info.wadOffset, info.wadLength, *end};
}

}  // namespace

std::string_view buildName(RomBuild build) {
    for (const BuildInfo& info : kBuilds) {
        if (info.build == build) return info.name;
    }
    return "unknown build";
}

std::optional<RomIwad> locateRomIwad(common::InputFile& rom) {
    std::array<std::uint8_t, kCartHeaderSize> header{};
    if (rom.size() < header.size() || !rom.readAt(0, header)) return std::nullopt;
    const auto order = romOrderOf(header);
    if (!order) return std::nullopt;
    toBigEndianOrder(*order, header);

    RomImage image(rom, *order);
    if (const auto build = retailBuildOf(header)) {
        if (auto found = retailIwad(image, *build)) return found;
    }
    return searchIwad(image);
}

}  // namespace toolkit::n64
