/*
 * Gives the arguments as UTF-8. On Windows it splits the UTF-16 command line with
 * CommandLineToArgvW and converts each word through pathText, falling back to argv when that split
 * fails; elsewhere argv is copied unchanged.
 */
#include "common/command_line.hpp"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "common/native_file.hpp"
#endif

namespace common {

#ifdef _WIN32

std::vector<std::string> commandLine(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(pathText(std::filesystem::path(wide[i])));
    LocalFree(wide);
    return args;
}

#else

std::vector<std::string> commandLine(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

#endif

}  // namespace common
