/*
 * Cuts paths purely as text, taking both '\' and '/' as separators on every system.
 */
#include "common/paths.hpp"

#include "common/program_folder.hpp"

namespace common {

namespace {
bool isSeparator(char c) { return c == '\\' || c == '/'; }
}  // namespace

std::string outputPrefix(std::string_view path) {
    // The loop stops before index 0, so "/foo" comes back whole while "a/b.wad" gives "a/".
    for (std::size_t i = path.size(); i-- > 1;)
        if (isSeparator(path[i])) return std::string(path.substr(0, i + 1));
    return std::string(path);
}

std::string programDirectory(std::string_view argv0) {
    const auto last = argv0.find_last_of("\\/");
    if (last == std::string_view::npos) return executableFolder();
    return std::string(argv0.substr(0, last + 1));
}

std::string_view baseName(std::string_view path) {
    const auto last = path.find_last_of("\\/");
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

wad::Name lumpNameFromPath(std::string_view path) {
    std::string_view base = baseName(path);
    // With no dot, find gives npos and substr keeps everything: "e1m1.lmp" gives "e1m1", which
    // becomes "E1M1".
    base = base.substr(0, base.find('.'));
    wad::Name name = wad::nameFromText(base);
    for (auto& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<std::uint8_t>(c - 32);
    return name;
}

}  // namespace common
