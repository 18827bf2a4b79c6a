#pragma once
// Lump files as the builder takes them: opened and measured in the first
// pass, read whole in the second. Only a regular file is a lump file; a
// folder, a pipe or a device cannot be opened as one (a pipe would stall the
// run). A file may stay open from one pass to the next, which spares the
// system a second look-up of its path.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace braskolt {

#ifdef _WIN32
using NativeFile = void*;  // a Windows file handle; nullptr when closed
inline constexpr NativeFile kNoFile = nullptr;
#else
using NativeFile = int;  // a file descriptor
inline constexpr NativeFile kNoFile = -1;
#endif

enum class LumpRead { Done, CannotOpen, LengthChanged, Failed };

// Which file a path or an open file is (its device and file number): one
// file has one identity whatever name reached it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path`; nothing when there is none.
std::optional<FileIdentity> identityOf(const std::string& path);

class LumpFile {
public:
    LumpFile() = default;
    // Opens the file for reading; see isOpen().
    explicit LumpFile(const std::string& path);
    LumpFile(LumpFile&& other) noexcept;
    LumpFile& operator=(LumpFile&& other) noexcept;
    LumpFile(const LumpFile&) = delete;
    LumpFile& operator=(const LumpFile&) = delete;
    ~LumpFile() { close(); }

    bool isOpen() const { return file_ != kNoFile; }
    void close();
    // The length of a regular file; nothing for anything else or a closed one.
    std::optional<std::uint64_t> length() const;
    // The length and the identity together, from one look at the file.
    struct Measure {
        std::uint64_t length;
        FileIdentity identity;
    };
    std::optional<Measure> measure() const;
    // Reads the file's `length` bytes into the start of `room`, with one read
    // call when the system allows; LengthChanged when the file turns out
    // shorter or longer. `room` holds at least one byte more than `length`
    // (for telling a longer file apart); that byte's value is undefined after.
    LumpRead readWhole(std::span<std::uint8_t> room, std::size_t length) const;

    NativeFile handle() const { return file_; }

private:
    NativeFile file_ = kNoFile;
};

// How many lump files the builder may keep open between its passes.
std::size_t lumpFilesKeptOpen();

}  // namespace braskolt
