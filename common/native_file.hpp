#pragma once
// Paths are UTF-8 text on every system. On Linux they go to the system as
// the bytes they are; on Windows they are turned into UTF-16 and opened
// through the wide-character calls, so a name in any script works whatever
// the code page. Every file the tools open goes through these.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace common {

// A path for std::filesystem from UTF-8 text, and back.
std::filesystem::path nativePath(const std::string& path);
std::string pathText(const std::filesystem::path& path);

// std::fopen with a UTF-8 path; nullptr when it cannot be opened (on
// Windows also when the path is not valid UTF-8).
std::FILE* openFile(const std::string& path, const char* mode);

// Creates a file that must not exist yet and opens it for writing, in binary
// or text mode; nullptr when it exists or cannot be made.
std::FILE* createNewFile(const std::string& path, bool text);

// Renames `from` to `to`, replacing a file that is there; false when it
// cannot.
bool replaceFile(const std::string& from, const std::string& to);

// Deletes a file; false when it could not be deleted.
bool removeFile(const std::string& path);

// The length of an open file, past 4 GiB as well.
std::optional<std::uint64_t> fileLength(std::FILE* file);

// Moves the file position to `pos` from the start, past 4 GiB as well.
bool seekFile(std::FILE* file, std::uint64_t pos);

}  // namespace common
