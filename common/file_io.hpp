#pragma once
// Whole-file reads and writes with failures as values, and an output file
// that removes itself unless it was finished, so a run that fails half-way
// leaves no partial output behind.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path);

// Creates or replaces the file; false when it cannot be created or written.
bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes);

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    ~OutputFile();

    // Creates or replaces the file; false when it cannot be created.
    bool create(const std::string& path);
    // The same for a text file: each '\n' written becomes the host's line end.
    bool createText(const std::string& path);
    bool write(std::span<const std::uint8_t> bytes);
    bool write(std::string_view text);
    // Hands what was written so far to the system, so that it shows in the
    // file's length. False when a write failed.
    bool flush();
    // Flushes and closes; the file stays. False when a write failed.
    bool finish();
    // Closes and deletes the file.
    void discard();
    // Closes without deleting, whatever happened (for outputs that stay
    // behind after an error by design).
    void keep();

    const std::string& path() const { return path_; }
    bool isOpen() const { return file_ != nullptr; }

private:
    bool open(const std::string& path, const char* mode);

    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

}  // namespace common
