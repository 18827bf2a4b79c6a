/*
 * Holds each dump order's mark and group size, and reads the file as if it were stored big-endian.
 * A group is reversed in place, so a 2-byte group swaps its pair, a 4-byte group reverses its word
 * and a 1-byte group stays. RomImage::read reverses the caller's buffer directly when the request
 * is group-aligned; otherwise it reads the enclosing whole groups into a scratch buffer kept
 * between calls and copies out the wanted bytes.
 */
#include "toolkit/n64_rom_image.hpp"

#include <algorithm>
#include <array>

namespace toolkit::n64 {

namespace {

struct OrderInfo {
    RomOrder order;
    std::string_view name;
    std::string_view description;
    std::array<std::uint8_t, 4> mark;  // the first four bytes of an image in this order
    std::size_t group;                 // bytes that change places together
};

constexpr std::array<OrderInfo, 3> kOrders{{
    {RomOrder::BigEndian, "z64", "big-endian", {0x80, 0x37, 0x12, 0x40}, 1},
    {RomOrder::PairSwapped, "v64", "16-bit byte-swapped", {0x37, 0x80, 0x40, 0x12}, 2},
    {RomOrder::LittleEndian, "n64", "32-bit little-endian", {0x40, 0x12, 0x37, 0x80}, 4},
}};

// Every RomOrder value has a row in kOrders, so the search always finds one.
const OrderInfo& infoOf(RomOrder order) {
    return *std::find_if(kOrders.begin(), kOrders.end(), [&](const OrderInfo& info) { return info.order == order; });
}

}  // namespace

std::string_view orderName(RomOrder order) { return infoOf(order).name; }

std::string_view orderDescription(RomOrder order) { return infoOf(order).description; }

std::optional<RomOrder> romOrderOf(std::span<const std::uint8_t> firstBytes) {
    if (firstBytes.size() < 4) return std::nullopt;
    for (const OrderInfo& info : kOrders) {
        if (std::equal(info.mark.begin(), info.mark.end(), firstBytes.begin())) return info.order;
    }
    return std::nullopt;
}

void toBigEndianOrder(RomOrder order, std::span<std::uint8_t> bytes) {
    const std::size_t group = infoOf(order).group;
    const std::size_t whole = bytes.size() / group * group;
    // For example, v64 bytes 37 80 40 12 become 80 37 12 40, and n64 bytes 40 12 37 80 become 80
    // 37 12 40, the big-endian mark.
    for (std::size_t k = 0; group > 1 && k < whole; k += group) std::reverse(bytes.begin() + k, bytes.begin() + k + group);
}

RomImage::RomImage(common::InputFile& file, RomOrder order)
    : file_(file), order_(order), size_(file.size() / infoOf(order).group * infoOf(order).group) {}

bool RomImage::read(std::uint64_t pos, std::span<std::uint8_t> into) {
    if (pos > size_ || into.size() > size_ - pos) return false;
    const std::uint64_t group = infoOf(order_).group;
    if (pos % group == 0 && into.size() % group == 0) {  // whole groups: no copy needed
        if (!file_.readAt(pos, into)) return false;
        toBigEndianOrder(order_, into);
        return true;
    }
    const std::uint64_t first = pos / group * group;
    // Example: pos 5, 3 bytes, group 4 gives first 4 and end 8, so one group is read and 1 byte
    // skipped.
    const std::uint64_t end = (pos + into.size() + group - 1) / group * group;  // within size_: it is whole groups
    groups_.resize(static_cast<std::size_t>(end - first));
    if (!file_.readAt(first, groups_)) return false;
    toBigEndianOrder(order_, groups_);
    const auto skip = static_cast<std::ptrdiff_t>(pos - first);
    std::copy_n(groups_.begin() + skip, into.size(), into.begin());
    return true;
}

}  // namespace toolkit::n64
