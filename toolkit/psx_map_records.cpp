#include "toolkit/psx_map_records.hpp"

#include <cstring>

#include "common/byte_order.hpp"

namespace toolkit {

namespace {

using common::ByteOrder;

// The integer part of a 16.16 value, truncated toward zero, low 16 bits kept.
std::uint16_t integerPart(const std::uint8_t* fixed) {
    const std::int32_t value = common::loadI32(fixed, ByteOrder::Little);
    return static_cast<std::uint16_t>(value / 65536);
}

// A flat name copied as a string: up to its first zero byte, zero-filled.
void copyFlatName(std::uint8_t* to, const std::uint8_t* from) {
    const std::size_t length = strnlen(reinterpret_cast<const char*>(from), 8);
    std::memset(to, 0, 8);
    std::memcpy(to, from, length);
}

}  // namespace

std::vector<std::uint8_t> pcVertexesFromPsx(std::span<const std::uint8_t> psx) {
    const std::size_t count = psx.size() / kPsxVertexSize;
    std::vector<std::uint8_t> pc(count * kPcVertexSize);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* in = psx.data() + i * kPsxVertexSize;
        std::uint8_t* out = pc.data() + i * kPcVertexSize;
        common::store16(out, integerPart(in), ByteOrder::Little);
        common::store16(out + 2, integerPart(in + 4), ByteOrder::Little);
    }
    return pc;
}

std::vector<std::uint8_t> pcSectorsFromPsx(std::span<const std::uint8_t> psx) {
    const std::size_t count = psx.size() / kPsxSectorSize;
    std::vector<std::uint8_t> pc(count * kPcSectorSize);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* in = psx.data() + i * kPsxSectorSize;
        std::uint8_t* out = pc.data() + i * kPcSectorSize;
        std::memcpy(out, in, 4);  // floor and ceiling heights
        copyFlatName(out + 4, in + 4);
        copyFlatName(out + 12, in + 12);
        out[20] = in[20];  // light level, widened
        out[21] = 0;
        std::memcpy(out + 22, in + 22, 2);  // special
        std::memcpy(out + 24, in + 24, 2);  // tag
    }
    return pc;
}

}  // namespace toolkit
