#include "gbawad/lump_file.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace braskolt {

LumpFile::LumpFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}

LumpFile::LumpFile(LumpFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

LumpFile& LumpFile::operator=(LumpFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void LumpFile::close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<LumpFile::Measure> LumpFile::measure() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return std::nullopt;
    return Measure{static_cast<std::uint64_t>(info.st_size),
                   {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)}};
}

std::optional<std::uint64_t> LumpFile::length() const {
    const auto measured = measure();
    if (!measured) return std::nullopt;
    return measured->length;
}

LumpRead LumpFile::readWhole(std::span<std::uint8_t> room, std::size_t length) const {
    if (fd_ < 0) return LumpRead::CannotOpen;
    // One byte more than expected is asked for: a file that grew fills it, one
    // of the expected length ends before it, and no second call is needed.
    const std::size_t wanted = std::min(room.size(), length + 1);
    std::size_t done = 0;
    for (;;) {
        const ssize_t n = ::pread(fd_, room.data() + done, wanted - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return LumpRead::Failed;
        done += static_cast<std::size_t>(n);
        if (n == 0 || done >= length) break;
    }
    return done == length ? LumpRead::Done : LumpRead::LengthChanged;
}

std::size_t lumpFilesKeptOpen() {
    // Room for the list, the output and the standard streams, and some to spare.
    constexpr rlim_t kSpare = 64;
    constexpr rlim_t kMost = rlim_t{1} << 16;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    const rlim_t wanted = std::min(limit.rlim_max, kMost);
    if (limit.rlim_cur < wanted) {
        struct rlimit raised = limit;
        raised.rlim_cur = wanted;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    const rlim_t usable = std::min(limit.rlim_cur, kMost);
    return usable > kSpare ? static_cast<std::size_t>(usable - kSpare) : 0;
}

}  // namespace braskolt
