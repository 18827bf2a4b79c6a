/*
 * Each function has two bodies chosen when compiling. On Windows the UTF-8 text first passes
 * through wide() and then goes to the _w and W calls, so text that fails conversion ends the call
 * with nullptr or false before the system is asked. Elsewhere the text goes unchanged to fopen,
 * rename, remove, fstat and fseeko. Files come back as plain FILE* that the caller closes, and
 * fileLength and seekFile take such a FILE* and work in 64-bit offsets on both sides.
 */
#include "common/native_file.hpp"

#include <limits>

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace common {

#ifdef _WIN32

namespace {
// Empty for text that is not valid UTF-8 (or is empty).
std::wstring wide(const std::string& text) {
    // MultiByteToWideChar takes an int length, so longer text is refused. Empty text also returns
    // empty, so an empty path counts as a failed conversion.
    if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    const int length = static_cast<int>(text.size());
    // The first call passes no buffer and only measures how many wide characters are needed.
    // MB_ERR_INVALID_CHARS makes it return 0 on malformed UTF-8 instead of substituting
    // characters.
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    // The explicit length means no terminator is converted; the wstring supplies its own.
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, out.data(), n);
    return out;
}
}  // namespace

// Malformed UTF-8 gives an empty path here.
std::filesystem::path nativePath(const std::string& path) { return std::filesystem::path(wide(path)); }

std::string pathText(const std::filesystem::path& path) {
    // u8string holds char8_t, so its bytes are copied one by one into a plain std::string.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::FILE* openFile(const std::string& path, const char* mode) {
    const std::wstring widePath = wide(path);
    // The mode is converted as well, since _wfopen wants it wide: "rb" becomes L"rb".
    const std::wstring wideMode = wide(mode);
    if (widePath.empty() || wideMode.empty()) return nullptr;
    return _wfopen(widePath.c_str(), wideMode.c_str());
}

std::FILE* createNewFile(const std::string& path, bool text) {
    const std::wstring widePath = wide(path);
    if (widePath.empty()) return nullptr;
    // msvcrt's fopen has no exclusive mode; _wopen has.
    const int fd = _wopen(widePath.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | (text ? _O_TEXT : _O_BINARY),
                          _S_IREAD | _S_IWRITE);
    // With _O_EXCL, an existing file fails here just like any other open error.
    if (fd < 0) return nullptr;
    // On success the FILE* owns the descriptor and fclose closes both. When wrapping fails, the
    // descriptor is closed here so it does not stay open.
    std::FILE* file = _wfdopen(fd, text ? L"w" : L"wb");
    if (!file) _close(fd);
    return file;
}

// MOVEFILE_WRITE_THROUGH keeps the call from returning until the move has reached the disk.
bool replaceFile(const std::string& from, const std::string& to) {
    const std::wstring wideFrom = wide(from), wideTo = wide(to);
    return !wideFrom.empty() && !wideTo.empty() &&
           MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool removeFile(const std::string& path) {
    const std::wstring widePath = wide(path);
    return !widePath.empty() && _wremove(widePath.c_str()) == 0;
}

std::optional<std::uint64_t> fileLength(std::FILE* file) {
    struct _stat64 info {};
    // A negative size is reported as unknown rather than cast to a huge unsigned length.
    if (_fstat64(_fileno(file), &info) != 0 || info.st_size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool seekFile(std::FILE* file, std::uint64_t pos) {
    // _fseeki64 takes a signed offset, so a larger position is refused instead of wrapping to a
    // negative one.
    if (pos > static_cast<std::uint64_t>(std::numeric_limits<__int64>::max())) return false;
    return _fseeki64(file, static_cast<__int64>(pos), SEEK_SET) == 0;
}

#else

std::filesystem::path nativePath(const std::string& path) { return std::filesystem::path(path); }

std::string pathText(const std::filesystem::path& path) { return path.string(); }

std::FILE* openFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

// The "x" suffix makes fopen fail when the file exists, so the existence check and the creation
// are one step.
std::FILE* createNewFile(const std::string& path, bool text) { return std::fopen(path.c_str(), text ? "wx" : "wbx"); }

bool replaceFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool removeFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

std::optional<std::uint64_t> fileLength(std::FILE* file) {
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || info.st_size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool seekFile(std::FILE* file, std::uint64_t pos) {
    // The build fails where off_t is narrower than 64 bits, since the offsets could not then pass
    // 4 GiB.
    static_assert(sizeof(off_t) >= 8, "file offsets must reach past 4 GiB");
    if (pos > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
    return fseeko(file, static_cast<off_t>(pos), SEEK_SET) == 0;
}

#endif

}  // namespace common
