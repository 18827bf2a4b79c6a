#include "common/same_file.hpp"

#include <filesystem>
#include <system_error>

namespace common {

bool isSameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace common
