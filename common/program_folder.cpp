/*
 * Asks each platform in its own way for the running executable's path and reduces it to a folder
 * through folderOf. Every failure gives ".".
 */
#include "common/program_folder.hpp"

#include <filesystem>
#include <system_error>

#include "common/native_file.hpp"

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>

#include <cstdint>
#include <vector>
#endif

namespace common {

namespace {
std::string folderOf(const std::filesystem::path& program) {
    const std::filesystem::path folder = program.parent_path();
    // A bare file name has an empty parent, which is reported as ".".
    return folder.empty() ? "." : pathText(folder);
}
}  // namespace

#if defined(_WIN32)

std::string executableFolder() {
    // The buffer grows until the whole path fits (long paths pass MAX_PATH).
    std::wstring path(260, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return ".";
        // A result that fills the whole buffer may be cut short. The buffer then doubles (260,
        // 520, and so on) until the path fits or the size reaches 32768.
        if (n < path.size()) {
            path.resize(n);
            return folderOf(std::filesystem::path(path));
        }
        if (path.size() >= 32768) return ".";
        path.resize(path.size() * 2);
    }
}

#elif defined(__APPLE__)

std::string executableFolder() {
    std::uint32_t size = 0;
    // The first call passes no buffer and only stores the needed size in `size`.
    _NSGetExecutablePath(nullptr, &size);
    // One byte beyond the reported size is added and zeroed, so the text is always terminated.
    std::vector<char> path(size + 1, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) return ".";
    std::error_code ec;
    // The reported path may go through symbolic links; the real file's folder counts.
    const auto real = std::filesystem::canonical(path.data(), ec);
    return folderOf(ec ? std::filesystem::path(path.data()) : real);
}

#else

std::string executableFolder() {
    std::error_code ec;
    // /proc/self/exe links to the running binary; without /proc the result is ".".
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return folderOf(exe);
}

#endif

}  // namespace common
