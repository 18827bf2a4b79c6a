/*
 * Asks std::filesystem::equivalent about the native forms of both paths, so any error, a missing
 * file included, gives false.
 */
#include "common/same_file.hpp"

#include <filesystem>
#include <system_error>

#include "common/native_file.hpp"

namespace common {

bool isSameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(nativePath(a), nativePath(b), ec) && !ec;
}

}  // namespace common
