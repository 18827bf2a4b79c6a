#include "common/file_io.hpp"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/native_file.hpp"

namespace common {

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(nativePath(path), ec)) return std::nullopt;
    std::FILE* f = openFile(path, "rb");
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    const std::optional<std::uint64_t> end = fileLength(f);
    bool ok = end.has_value() && *end <= bytes.max_size();
    if (ok) {
        try {
            bytes.resize(static_cast<std::size_t>(*end));
        } catch (const std::bad_alloc&) {
            ok = false;  // too large to hold: as unreadable as a file that cannot be opened
        } catch (const std::length_error&) {
            ok = false;
        }
        ok = ok && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // A file that grew meanwhile still reads as the length measured.
    }
    std::fclose(f);
    if (!ok) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    OutputFile out;
    return out.create(path) && out.write(bytes) && out.finish();
}

bool InputFile::open(const std::string& path) {
    file_.reset();
    std::error_code ec;
    const std::filesystem::path native = nativePath(path);
    if (!std::filesystem::is_regular_file(native, ec)) return false;
    size_ = std::filesystem::file_size(native, ec);
    if (ec) return false;
    file_.reset(openFile(path, "rb"));
    return file_ != nullptr;
}

bool InputFile::readAt(std::uint64_t pos, std::span<std::uint8_t> into) {
    return file_ && seekFile(file_.get(), pos) && readNext(into);
}

bool InputFile::readNext(std::span<std::uint8_t> into) {
    return file_ && std::fread(into.data(), 1, into.size(), file_.get()) == into.size();
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), path_(std::move(other.path_)), failed_(other.failed_) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        discard();
        file_ = std::exchange(other.file_, nullptr);
        path_ = std::move(other.path_);
        failed_ = other.failed_;
    }
    return *this;
}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::create(const std::string& path) { return open(path, "wb"); }

bool OutputFile::createText(const std::string& path) { return open(path, "w"); }

bool OutputFile::open(const std::string& path, const char* mode) {
    discard();
    path_ = path;
    failed_ = false;
    file_ = openFile(path, mode);
    return file_ != nullptr;
}

bool OutputFile::write(std::span<const std::uint8_t> bytes) {
    if (!file_) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    return !failed_;
}

bool OutputFile::write(std::string_view text) {
    return write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool OutputFile::flush() {
    if (!file_) return false;
    if (std::fflush(file_) != 0) failed_ = true;
    return !failed_;
}

bool OutputFile::finish() {
    if (!file_) return false;
    const bool ok = std::fclose(std::exchange(file_, nullptr)) == 0 && !failed_;
    if (!ok) removeFile(path_);
    return ok;
}

void OutputFile::discard() {
    if (!file_) return;
    std::fclose(std::exchange(file_, nullptr));
    removeFile(path_);
}

void OutputFile::keep() {
    if (file_) std::fclose(std::exchange(file_, nullptr));
}

}  // namespace common
