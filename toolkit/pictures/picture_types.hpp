#pragma once
// What every console picture decoder shares: a result that is a value or the
// reason there is none, palettes of true colours, and pictures of palette
// indices with the pixels no post covers.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/png_image.hpp"

namespace toolkit::pictures {

// Pictures larger than this on either side are refused before anything is
// allocated for them; no console edition comes near it.
inline constexpr int kMaxSide = 4096;

struct Failure {
    std::string why;
};

// A value, or the one-line reason (no line end) why it could not be made.
template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : why_(std::move(failure.why)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    const std::string& why() const { return why_; }

private:
    std::optional<T> value_;
    std::string why_;
};

// Red, green, blue, alpha.
using Rgba = std::array<std::uint8_t, 4>;
using Palette = std::vector<Rgba>;

inline constexpr std::uint8_t kOpaque = 0xFF;

// The PlayStation and GBA colour: red in bits 0-4, green 5-9, blue 10-14,
// each widened to 8 bits; bit 15 does not change the colour. Opaque.
Rgba colour15Bit(std::uint16_t value);

// Palette indices row after row, and which pixels are drawn at all (empty
// when every pixel is).
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::vector<std::uint8_t> drawn;

    static IndexedPicture solid(int width, int height);
    static IndexedPicture undrawn(int width, int height);
    std::uint8_t& index(int x, int y) { return indices[static_cast<std::size_t>(y) * width + x]; }
    void draw(int x, int y, std::uint8_t value);
};

enum class PixelOrder { Rows, Columns };

// Width x height one-byte pixels from byte `at` of the lump, row after row
// or column after column; fails when the lump ends first.
Result<IndexedPicture> readPixels(std::span<const std::uint8_t> lump, std::size_t at, int width, int height,
                                  PixelOrder order);

// True when a width x height picture is within kMaxSide and not empty.
bool plausibleSize(std::int64_t width, std::int64_t height);

// The picture in the palette's colours. Undrawn pixels and colours whose
// alpha is 0 come out as transparent black. Fails on an index past the
// palette's end.
Result<common::RgbaImage> paint(const IndexedPicture& picture, const Palette& palette);

}  // namespace toolkit::pictures
