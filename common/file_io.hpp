#pragma once
// Whole-file reads and writes with failures as values, and an output file
// that removes itself unless it was finished, so a run that fails half-way
// leaves no partial output behind.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path);

// Creates or replaces the file; false when it cannot be created or written.
bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes);

// An input file read piece by piece rather than whole: a regular file only
// (a folder or a pipe is refused), its size measured when it is opened.
class InputFile {
public:
    // False when the path is missing, not a plain file, or cannot be opened.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    std::uint64_t size() const { return size_; }
    // Exactly into.size() bytes at `pos`, or false.
    bool readAt(std::uint64_t pos, std::span<std::uint8_t> into);
    // Exactly into.size() bytes from where the last read ended, or false.
    bool readNext(std::span<std::uint8_t> into);

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::uint64_t size_ = 0;
};

// An output written under a temporary name in its own folder and put in
// place (renamed over any file of its name) only when it is complete. Until
// then a file of that name that was there before stays as it was; an output
// that is not finished is removed with its temporary file, so a failed run
// leaves nothing of it.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    ~OutputFile();

    // Opens the temporary file for `path`; false when it cannot be created
    // (a missing folder, or a folder of that very name).
    bool create(const std::string& path);
    // The same for a text file: each '\n' written becomes the host's line end.
    bool createText(const std::string& path);
    bool write(std::span<const std::uint8_t> bytes);
    bool write(std::string_view text);
    // Hands what was written so far to the system. False when a write failed.
    bool flush();
    // Completes the file and puts it in place. False when a write failed or
    // it could not be put in place; the temporary file is then removed.
    bool finish();
    // The two halves of finish(), so that several outputs are all complete
    // before any of them replaces a file (see finishTogether).
    bool complete();
    bool putInPlace();
    // Removes the temporary file; a file of the output's name is untouched.
    void discard();

    // The output's own name (not the temporary one).
    const std::string& path() const { return path_; }
    bool isOpen() const { return file_ != nullptr; }

private:
    bool open(const std::string& path, bool text);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string temporary_;  // empty once put in place or removed
    bool failed_ = false;
};

// Completes every output, then puts them all in place; when one cannot be
// completed none is put in place. Returns the first that failed, or null.
OutputFile* finishTogether(std::span<OutputFile* const> outputs);

}  // namespace common
