/*
 * Encodes and decodes PNGs through libpng entirely in memory. A Stream carries the output vector
 * or the input span plus the error text, and the session classes own libpng's structs. underLibpng
 * sets the setjmp that onError's longjmp returns to. Each public call declares its Stream and
 * session outside the libpng body, so a jump never skips their destructors, and then runs every
 * libpng call inside one underLibpng body. Any libpng error thus becomes a false result whose text
 * is read from Stream::failure.
 */
#include "common/png_image.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "common/byte_buffer.hpp"

namespace common {

namespace {

constexpr std::size_t kSignatureSize = 8;

// What libpng's callbacks reach: the file going out or coming in, and the
// first error libpng gave. Fixed storage, so reporting needs no allocation.
struct Stream {
    // encodePng sets out, while decodePng sets in and advances readPos as libpng consumes bytes.
    std::vector<std::uint8_t>* out = nullptr;
    std::span<const std::uint8_t> in;
    std::size_t readPos = 0;
    // snprintf cuts a longer message to 159 characters plus the terminator.
    char failure[160] = "";
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* stream = static_cast<Stream*>(png_get_error_ptr(png));
    // Passing the message through "%s" keeps it from being read as a pattern.
    std::snprintf(stream->failure, sizeof stream->failure, "%s", message);
    // The value 1 makes setjmp in underLibpng return nonzero, which reads as failure.
    png_longjmp(png, 1);
}

// Warnings are dropped so that libpng prints nothing.
void onWarning(png_structp, png_const_charp) {}

void writeTo(png_structp png, png_bytep data, png_size_t length) {
    auto* stream = static_cast<Stream*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        stream->out->insert(stream->out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        // png_error is called after the handler ends, because its longjmp must not leave a catch
        // block whose exception still needs destroying.
        stored = false;
    }
    if (!stored) png_error(png, "out of memory");
}

// The output is a vector in memory, so there is nothing to flush.
void flushNothing(png_structp) {}

void readFrom(png_structp png, png_bytep data, png_size_t length) {
    auto* stream = static_cast<Stream*>(png_get_io_ptr(png));
    // When fits rejects the request, png_error jumps away before memcpy can read outside `in`.
    if (!fits(stream->in.size(), stream->readPos, length)) png_error(png, "the file ends early");
    std::memcpy(data, stream->in.data() + stream->readPos, length);
    stream->readPos += length;
}

// The one place libpng's errors come back: an error inside `body` jumps here
// and reads as false. The jump skips destructors, so `body` keeps no object
// that has one while it calls into libpng.
template <class Body>
bool underLibpng(png_structp png, Body&& body) {
    // setjmp returns 0 on the first pass and nonzero when onError jumps back.
    if (setjmp(png_jmpbuf(png))) return false;
    body();
    return true;
}

class WriteSession {
public:
    // png_ is null when creation fails, and then info_ is never asked for; ready() tests both.
    explicit WriteSession(Stream& stream)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &stream, onError, onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    // The destructor runs after underLibpng returns, so the structs are freed after a libpng error
    // too.
    ~WriteSession() { png_destroy_write_struct(&png_, &info_); }
    // Copying is refused because two sessions would each destroy the same structs.
    WriteSession(const WriteSession&) = delete;
    WriteSession& operator=(const WriteSession&) = delete;

    bool ready() const { return png_ && info_; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

class ReadSession {
public:
    explicit ReadSession(Stream& stream)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream, onError, onWarning)),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {}
    ~ReadSession() { png_destroy_read_struct(&png_, &info_, nullptr); }
    ReadSession(const ReadSession&) = delete;
    ReadSession& operator=(const ReadSession&) = delete;

    bool ready() const { return png_ && info_; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

}  // namespace

RgbaImage RgbaImage::blank(int width, int height) {
    RgbaImage image{width, height, {}};
    // The buffer holds four zero bytes a pixel, so every pixel is transparent black; a 2x3 picture
    // gets 24 bytes.
    image.pixels.assign(4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return image;
}

PngBytes encodePng(const RgbaImage& image) {
    PngBytes result;
    // The product is taken in 64 bits so large sizes cannot wrap; a 2x2 image must hold exactly 16
    // bytes.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != 4 * static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height)) {
        result.failure = "a PNG needs at least one pixel and four bytes for each";
        return result;
    }
    Stream stream;
    stream.out = &result.bytes;
    WriteSession session(stream);
    if (!session.ready()) {
        result.failure = "out of memory";
        return result;
    }
    const bool written = underLibpng(session.png(), [&] {
        png_set_write_fn(session.png(), &stream, writeTo, flushNothing);
        // The header declares 8 bits a channel, RGBA and no interlacing, which matches the four
        // bytes a pixel that at() assumes.
        png_set_IHDR(session.png(), session.info(), static_cast<png_uint_32>(image.width),
                     static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(session.png(), session.info());
        for (int y = 0; y < image.height; ++y) png_write_row(session.png(), image.at(0, y));
        png_write_end(session.png(), nullptr);
    });
    if (!written) {
        // Partial output is discarded so a failure never hands back half a file.
        result.bytes.clear();
        result.failure = stream.failure;
    }
    return result;
}

std::optional<RgbaImage> decodePng(std::span<const std::uint8_t> file, std::size_t maxPixels) {
    // The signature is checked before any libpng struct is made, and fewer than 8 bytes are
    // refused at once.
    if (file.size() < kSignatureSize || png_sig_cmp(file.data(), 0, kSignatureSize) != 0) return std::nullopt;
    Stream stream;
    stream.in = file;
    ReadSession session(stream);
    if (!session.ready()) return std::nullopt;

    RgbaImage image;
    bool tooLarge = false;
    const bool read = underLibpng(session.png(), [&] {
        png_structp png = session.png();
        png_infop info = session.info();
        png_set_read_fn(png, &stream, readFrom);
        png_read_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        // The check comes before any pixel memory is allocated. With the default of 16,777,216, a
        // 5000x4000 image (20,000,000 pixels) is refused.
        if (static_cast<std::uint64_t>(width) * height > maxPixels) {
            tooLarge = true;
            // Returning from the lambda still makes underLibpng report success, so tooLarge is
            // what marks this case.
            return;
        }
        // Every colour type and depth comes out as 8-bit red, green, blue, alpha.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        // An interlaced file needs several passes, each reading every row into the same buffer; a
        // plain file gives 1.
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        // After the transforms each row must be 4 bytes a pixel. Any other size becomes an error
        // instead of overrunning the row buffer.
        if (png_get_rowbytes(png, info) != 4 * static_cast<std::size_t>(width)) png_error(png, "unexpected row size");
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        image.pixels.resize(4 * static_cast<std::size_t>(width) * height);
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < image.height; ++y) png_read_row(png, image.at(0, y), nullptr);
        png_read_end(png, nullptr);
    });
    // Either a libpng error or an oversized image gives no image.
    if (!read || tooLarge) return std::nullopt;
    return image;
}

}  // namespace common
