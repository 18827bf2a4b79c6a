#pragma once
// Bounds-checked reading over a byte span and appending writes to a byte
// vector. Every position and length that comes from a file goes through these
// checks before it is used.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <span>
#include <vector>

#include "common/byte_order.hpp"

namespace common {

// True when [pos, pos + n) lies inside a buffer of `size` bytes; cannot overflow.
inline bool fits(std::size_t size, std::size_t pos, std::size_t n) {
    return pos <= size && n <= size - pos;
}

class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, ByteOrder order) : bytes_(bytes), order_(order) {}

    std::size_t size() const { return bytes_.size(); }
    ByteOrder order() const { return order_; }
    bool has(std::size_t pos, std::size_t n) const { return fits(bytes_.size(), pos, n); }

    std::optional<std::uint8_t> u8(std::size_t pos) const {
        if (!has(pos, 1)) return std::nullopt;
        return bytes_[pos];
    }
    std::optional<std::uint16_t> u16(std::size_t pos) const {
        if (!has(pos, 2)) return std::nullopt;
        return load16(bytes_.data() + pos, order_);
    }
    std::optional<std::int16_t> i16(std::size_t pos) const {
        if (!has(pos, 2)) return std::nullopt;
        return loadI16(bytes_.data() + pos, order_);
    }
    std::optional<std::uint32_t> u32(std::size_t pos) const {
        if (!has(pos, 4)) return std::nullopt;
        return load32(bytes_.data() + pos, order_);
    }
    std::optional<std::int32_t> i32(std::size_t pos) const {
        if (!has(pos, 4)) return std::nullopt;
        return loadI32(bytes_.data() + pos, order_);
    }
    // The n bytes at pos, or nothing when they do not all lie in the buffer.
    std::optional<std::span<const std::uint8_t>> bytes(std::size_t pos, std::size_t n) const {
        if (!has(pos, n)) return std::nullopt;
        return bytes_.subspan(pos, n);
    }

private:
    std::span<const std::uint8_t> bytes_;
    ByteOrder order_;
};

class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order) : order_(order) {}

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

    void u8(std::uint8_t v) { bytes_.push_back(v); }
    // Byte by byte: GCC 12 at -O3 takes a two- or four-byte insert for an
    // overflow (a false -Wstringop-overflow) once it is inlined.
    void u16(std::uint16_t v) {
        std::uint8_t b[2];
        store16(b, v, order_);
        for (std::uint8_t byte : b) bytes_.push_back(byte);
    }
    void u32(std::uint32_t v) {
        std::uint8_t b[4];
        store32(b, v, order_);
        for (std::uint8_t byte : b) bytes_.push_back(byte);
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void append(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void fill(std::size_t n, std::uint8_t v) { bytes_.insert(bytes_.end(), n, v); }
    // Overwrites four bytes already written (header fields, directory offsets,
    // pointer slots). The slot must lie inside what was written.
    void patch32(std::size_t pos, std::uint32_t v) {
        if (!fits(bytes_.size(), pos, 4)) throw std::out_of_range("patch32 outside the written bytes");
        store32(bytes_.data() + pos, v, order_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    ByteOrder order_;
};

}  // namespace common
