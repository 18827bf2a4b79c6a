/*
 * Opens, measures and reads lump files through each platform's native calls. A LumpFile owns one
 * handle or descriptor; a move hands it over and leaves the source closed. measure() gives length
 * and identity from one query, so the builder can compare them with what it saw earlier. readWhole
 * reads at explicit offsets, so the shared file position is never relied on, and it reports
 * LengthChanged whenever the bytes read differ from the expected length.
 */
#include "gbawad/lump_file.hpp"

#ifdef _WIN32
#include <windows.h>

#include <limits>

#include "common/native_file.hpp"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>
#include <utility>

#include "common/open_file_limit.hpp"

namespace braskolt {

// The source is left as kNoFile, so its destructor closes nothing.
LumpFile::LumpFile(LumpFile&& other) noexcept : file_(std::exchange(other.file_, kNoFile)) {}

LumpFile& LumpFile::operator=(LumpFile&& other) noexcept {
    if (this != &other) {
        // The self-move check stops close() from releasing the handle about to be taken.
        close();
        file_ = std::exchange(other.file_, kNoFile);
    }
    return *this;
}

#ifdef _WIN32

LumpFile::LumpFile(const std::string& path) {
    const std::wstring wide = common::nativePath(path).wstring();
    // A path that converts to nothing leaves the file closed.
    if (wide.empty()) return;
    // A folder cannot be opened this way; a pipe or device can, and is told
    // apart by its type below.
    HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    // INVALID_HANDLE_VALUE is never stored; a closed LumpFile always holds kNoFile.
    if (h != INVALID_HANDLE_VALUE) file_ = h;
}

void LumpFile::close() {
    if (file_ != kNoFile) CloseHandle(std::exchange(file_, kNoFile));
}

namespace {
FileIdentity identityFrom(const BY_HANDLE_FILE_INFORMATION& info) {
    // The identity is the volume serial number plus a 64-bit file index joined from its high and
    // low halves.
    return {info.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}
}  // namespace

std::optional<FileIdentity> identityOf(const std::string& path) {
    // The file is opened only to be queried; a file that cannot be opened has no identity.
    const LumpFile file(path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.isOpen() || !GetFileInformationByHandle(file.handle(), &info)) return std::nullopt;
    return identityFrom(info);
}

std::optional<LumpFile::Measure> LumpFile::measure() const {
    LARGE_INTEGER size{};
    BY_HANDLE_FILE_INFORMATION info{};
    // A pipe or device opens but is not FILE_TYPE_DISK, so it measures as nothing, just as a
    // failed query does.
    if (file_ == kNoFile || GetFileType(file_) != FILE_TYPE_DISK || !GetFileSizeEx(file_, &size) || size.QuadPart < 0 ||
        !GetFileInformationByHandle(file_, &info))
        return std::nullopt;
    return Measure{static_cast<std::uint64_t>(size.QuadPart), identityFrom(info)};
}

std::optional<std::uint64_t> LumpFile::length() const {
    const auto measured = measure();
    if (!measured) return std::nullopt;
    return measured->length;
}

LumpRead LumpFile::readWhole(std::span<std::uint8_t> room, std::size_t length) const {
    if (file_ == kNoFile) return LumpRead::CannotOpen;
    // One byte more than expected is asked for: a file that grew fills it.
    const std::size_t wanted = std::min(room.size(), length + 1);
    std::size_t done = 0;
    while (done < wanted) {
        OVERLAPPED at{};
        // The offset goes in OVERLAPPED, so each read starts where the last one ended, whatever
        // the handle's own position.
        const auto offset = static_cast<std::uint64_t>(done);
        at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        // Each call asks for at most half the DWORD maximum, so a larger lump takes several calls.
        const auto ask = static_cast<DWORD>(std::min<std::size_t>(wanted - done, std::numeric_limits<DWORD>::max() / 2));
        DWORD n = 0;
        if (!ReadFile(file_, room.data() + done, ask, &n, &at)) {
            // End of file met at the given offset counts as the end of the data; the length check
            // below decides the result.
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            return LumpRead::Failed;
        }
        done += n;
        // Reaching length stops the loop, so a file of exactly that length needs one call.
        if (n == 0 || done >= length) break;
    }
    // Fewer bytes than expected means the file shrank; more means it grew.
    return done == length ? LumpRead::Done : LumpRead::LengthChanged;
}

#else

// O_NONBLOCK keeps opening a pipe from waiting for a writer; measure() then rejects it as not a
// regular file.
LumpFile::LumpFile(const std::string& path) : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}

void LumpFile::close() {
    if (file_ >= 0) ::close(std::exchange(file_, kNoFile));
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link and its target have one identity.
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<LumpFile::Measure> LumpFile::measure() const {
    struct stat info {};
    // S_ISREG rejects folders, pipes and devices.
    if (file_ < 0 || ::fstat(file_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return std::nullopt;
    return Measure{static_cast<std::uint64_t>(info.st_size),
                   {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)}};
}

std::optional<std::uint64_t> LumpFile::length() const {
    const auto measured = measure();
    if (!measured) return std::nullopt;
    return measured->length;
}

LumpRead LumpFile::readWhole(std::span<std::uint8_t> room, std::size_t length) const {
    if (file_ < 0) return LumpRead::CannotOpen;
    // One byte more than expected is asked for: a file that grew fills it, one
    // of the expected length ends before it, and no second call is needed.
    const std::size_t wanted = std::min(room.size(), length + 1);
    std::size_t done = 0;
    for (;;) {
        // The read is positioned at done, so the descriptor's file offset is neither used nor
        // moved.
        const ssize_t n = ::pread(file_, room.data() + done, wanted - done, static_cast<off_t>(done));
        // A read cut short by a signal is retried at the same offset.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LumpRead::Failed;
        done += static_cast<std::size_t>(n);
        // n == 0 means end of file, and done >= length means the expected bytes, or more, have
        // arrived.
        if (n == 0 || done >= length) break;
    }
    return done == length ? LumpRead::Done : LumpRead::LengthChanged;
}

#endif

std::size_t lumpFilesKeptOpen() {
    // Room for the list, the output and the standard streams, and some to spare.
    constexpr std::size_t kSpare = 64;
    // The spare is taken off whatever limit the raise reports; below 64, no lump file stays open
    // between passes.
    const std::size_t usable = common::raiseOpenFileLimit();
    return usable > kSpare ? usable - kSpare : 0;
}

}  // namespace braskolt
