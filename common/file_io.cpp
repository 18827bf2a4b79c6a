/*
 * Reads whole files into memory, gives positioned reads from an open input, and writes outputs
 * through a temporary file in the target's folder. An OutputFile moves through create, write,
 * complete and putInPlace; finish does the last two. discard, which also runs on destruction,
 * closes and removes any temporary still held. finishTogether completes every output before any of
 * them is put in place.
 */
#include "common/file_io.hpp"

#include <filesystem>
#include <new>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/native_file.hpp"

namespace common {

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) {
    std::error_code ec;
    // Only a regular file is read, and its length is measured once. A length the vector cannot
    // hold, a failed allocation or a short read all give nothing.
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

namespace {

// A name no other file has yet, in the output's own folder: the output's
// name stays free until the output is complete.
std::FILE* openTemporaryBeside(const std::string& path, bool text, std::string& temporary) {
    namespace fs = std::filesystem;
    static thread_local std::mt19937_64 random{std::random_device{}()};
    const fs::path folder = nativePath(path).parent_path();
    // Up to 16 random names are tried. When creation fails and the name still does not exist, the
    // folder itself refused it and retrying stops; a name that already exists moves on to the next
    // try.
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".~%016llx.tmp", static_cast<unsigned long long>(random()));
        temporary = pathText(folder / name);
        if (std::FILE* file = createNewFile(temporary, text)) return file;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(nativePath(temporary), ec))) break;  // the folder refuses it
    }
    temporary.clear();
    return nullptr;
}

void removeQuietly(const std::string& path) { removeFile(path); }

}  // namespace

OutputFile::OutputFile(OutputFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      path_(std::move(other.path_)),
      temporary_(std::exchange(other.temporary_, std::string())),
      failed_(other.failed_) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        // The current temporary is removed before the other's is taken over. The other is left
        // with no file and no temporary, so its destructor removes nothing.
        discard();
        file_ = std::exchange(other.file_, nullptr);
        path_ = std::move(other.path_);
        temporary_ = std::exchange(other.temporary_, std::string());
        failed_ = other.failed_;
    }
    return *this;
}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::create(const std::string& path) { return open(path, false); }

bool OutputFile::createText(const std::string& path) { return open(path, true); }

bool OutputFile::open(const std::string& path, bool text) {
    discard();
    path_ = path;
    failed_ = false;
    std::error_code ec;
    // An empty path or a path naming a folder is refused before any temporary is made. failed_ is
    // reset so that an earlier output's failure does not carry over.
    if (path.empty() || std::filesystem::is_directory(nativePath(path), ec)) return false;
    file_ = openTemporaryBeside(path, text, temporary_);
    return file_ != nullptr;
}

bool OutputFile::write(std::span<const std::uint8_t> bytes) {
    if (!file_) return false;
    // A failed write sticks: every later write, flush and complete on this file then reports
    // false.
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

bool OutputFile::complete() {
    if (!file_) return false;
    // file_ is cleared before the close result is known; a failed close or an earlier failed write
    // then removes the temporary.
    const bool ok = std::fclose(std::exchange(file_, nullptr)) == 0 && !failed_;
    if (!ok) discard();
    return ok;
}

bool OutputFile::putInPlace() {
    namespace fs = std::filesystem;
    // Valid only after complete(): the file must be closed and the temporary still present.
    if (file_ || temporary_.empty()) return false;
    std::error_code ec;
    // A file replaced keeps its permissions.
    const auto old = fs::status(nativePath(path_), ec);
    if (!ec && fs::is_regular_file(old)) fs::permissions(nativePath(temporary_), old.permissions(), ec);
    if (!replaceFile(temporary_, path_)) {
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

bool OutputFile::finish() { return complete() && putInPlace(); }

void OutputFile::discard() {
    if (file_) std::fclose(std::exchange(file_, nullptr));
    if (!temporary_.empty()) removeQuietly(std::exchange(temporary_, std::string()));
}

OutputFile* finishTogether(std::span<OutputFile* const> outputs) {
    for (OutputFile* output : outputs) {
        if (!output->complete()) {
            // When one output cannot be completed, all of them are discarded, including those
            // already completed, so none replaces its file. A failure in the second loop leaves
            // the outputs before it already in place.
            for (OutputFile* other : outputs) other->discard();
            return output;
        }
    }
    for (OutputFile* output : outputs)
        if (!output->putInPlace()) return output;
    return nullptr;
}

}  // namespace common
