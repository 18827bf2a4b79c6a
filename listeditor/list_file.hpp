#pragma once
// Reading and writing the lump list file for the editor; the record layout
// itself belongs to gbawad/lump_list.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace listeditor {

// The items of a list file: blank fill removed, the closing record dropped.
// A name that does not exist yet is created as an empty file and gives an
// empty list. Nothing when the file cannot be created or read.
std::optional<std::vector<std::string>> readListFile(const std::string& path);

// Replaces the file with one record per item and the closing record; false
// (and no file left) when it cannot be written.
bool writeListFile(const std::string& path, std::span<const std::string> items);

}  // namespace listeditor
