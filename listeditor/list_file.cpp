/*
 * Loads and saves the editor's list file: the record format is left to gbawad, and moving the
 * bytes in and out is left to common's file helpers.
 */
#include "listeditor/list_file.hpp"

#include <filesystem>
#include <system_error>

#include "common/file_io.hpp"
#include "gbawad/lump_list.hpp"

namespace listeditor {

std::optional<std::vector<std::string>> readListFile(const std::string& path) {
    std::error_code ec;
    // With an error code this call does not throw. Only an absent name is created empty. A
    // dangling link or a failed status check falls through to readFile instead.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
        if (!common::writeFile(path, {})) return std::nullopt;
        return std::vector<std::string>{};
    }
    const auto bytes = common::readFile(path);
    if (!bytes) return std::nullopt;
    return gbawad::decodeForEditor(*bytes);
}

bool writeListFile(const std::string& path, std::span<const std::string> items) {
    return common::writeFile(path, gbawad::encodeLumpList(items));
}

}  // namespace listeditor
