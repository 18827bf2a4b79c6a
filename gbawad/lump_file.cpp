#include "gbawad/lump_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace braskolt {

namespace {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~ReadOnlyFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // The length of a regular file; nothing for anything else.
    std::optional<std::uint64_t> length() const {
        struct stat info {};
        if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return std::nullopt;
        return static_cast<std::uint64_t>(info.st_size);
    }

    // Fills `into`, reading on until it is full or the file ends; the count
    // of bytes read, or nothing on a read error.
    std::optional<std::size_t> readAll(std::span<std::uint8_t> into) const {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t n = ::read(fd_, into.data() + done, into.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

private:
    int fd_;
};

}  // namespace

std::optional<std::uint64_t> measureLumpFile(const std::string& path) { return ReadOnlyFile(path).length(); }

LumpRead readLumpFile(const std::string& path, std::span<std::uint8_t> into) {
    const ReadOnlyFile file(path);
    const auto length = file.length();
    if (!length) return LumpRead::CannotOpen;
    if (*length != into.size()) return LumpRead::LengthChanged;
    const auto read = file.readAll(into);
    if (!read) return LumpRead::Failed;
    return *read == into.size() ? LumpRead::Done : LumpRead::LengthChanged;
}

}  // namespace braskolt
