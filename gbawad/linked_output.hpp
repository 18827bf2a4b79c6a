#pragma once
// The IWAD being written: its bytes gather in one reused block and reach the
// file in large writes. A lump is read straight into the block, so its bytes
// are copied by the system only.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/file_io.hpp"
#include "gbawad/allocator.hpp"

namespace braskolt {

class LinkedOutput {
public:
    // Starts the file, which replaces any file of its name only when
    // finished; throws "Main: Error creating file".
    explicit LinkedOutput(std::string path);

    const std::string& path() const { return file_.path(); }

    // Room for the next `size` bytes at the end of what is gathered; the
    // block grows (through MakeAlloc) for a lump larger than it.
    std::span<std::uint8_t> reserve(std::size_t size);
    // The first `size` bytes of the last reserve() become part of the output.
    void commit(std::size_t size) { used_ += size; }
    void append(std::span<const std::uint8_t> bytes);
    // Writes what is gathered into the file; throws "Main: Error writing file".
    void flush();
    // Writes the rest and puts the file in place over any earlier output.
    void finish();

private:
    void writeGathered();

    common::OutputFile file_;
    Block block_;
    std::size_t used_ = 0;
};

}  // namespace braskolt
