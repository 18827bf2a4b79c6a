/*
 * Reads and writes 16- and 32-bit values in a chosen byte order through raw byte pointers, and
 * reverses byte order with swap16 and swap32. The caller must supply enough bytes at each pointer,
 * because no bounds are checked here.
 */
#pragma once
// Explicit byte-order loads and stores. Values are built with shifts, so the
// result never depends on the host's own byte order.

#include <cstddef>
#include <cstdint>

namespace common {

enum class ByteOrder { Little, Big };

inline std::uint16_t load16(const std::uint8_t* p, ByteOrder order) {
    // The shift p[1] << 8 is done in int and fits, since a byte shifted by 8 stays below 65536.
    return order == ByteOrder::Little
               ? static_cast<std::uint16_t>(p[0] | (p[1] << 8))
               : static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

inline std::uint32_t load32(const std::uint8_t* p, ByteOrder order) {
    // The bytes are widened to 32 bits first, so b3 << 24 with b3 of 0x80 or more stays unsigned
    // rather than shifting into an int's sign bit.
    const std::uint32_t b0 = p[0], b1 = p[1], b2 = p[2], b3 = p[3];
    return order == ByteOrder::Little ? (b0 | (b1 << 8) | (b2 << 16) | (b3 << 24))
                                      : ((b0 << 24) | (b1 << 16) | (b2 << 8) | b3);
}

inline std::int32_t loadI32(const std::uint8_t* p, ByteOrder order) {
    // The cast wraps modulo 2^32, so the bytes FF FF FF FF give -1.
    return static_cast<std::int32_t>(load32(p, order));
}

inline std::int16_t loadI16(const std::uint8_t* p, ByteOrder order) {
    return static_cast<std::int16_t>(load16(p, order));
}

inline void store16(std::uint8_t* p, std::uint16_t v, ByteOrder order) {
    if (order == ByteOrder::Little) {
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
    } else {
        p[0] = static_cast<std::uint8_t>(v >> 8);
        p[1] = static_cast<std::uint8_t>(v);
    }
}

inline void store32(std::uint8_t* p, std::uint32_t v, ByteOrder order) {
    if (order == ByteOrder::Little) {
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        p[2] = static_cast<std::uint8_t>(v >> 16);
        p[3] = static_cast<std::uint8_t>(v >> 24);
    } else {
        p[0] = static_cast<std::uint8_t>(v >> 24);
        p[1] = static_cast<std::uint8_t>(v >> 16);
        p[2] = static_cast<std::uint8_t>(v >> 8);
        p[3] = static_cast<std::uint8_t>(v);
    }
}

// The value with byte 0 and 3, 1 and 2 exchanged (the consoles' "swap").
inline std::uint32_t swap32(std::uint32_t v) {
    // For 0x11223344 this gives 0x44332211.
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

inline std::uint16_t swap16(std::uint16_t v) {
    return static_cast<std::uint16_t>((v >> 8) | (v << 8));
}

}  // namespace common
