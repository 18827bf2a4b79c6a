#pragma once
// The builder's side of the lump list file: records read one after another
// from the file, which is never held whole in memory (a damaged list can be
// very large and mostly empty).

#include <array>
#include <cstdint>
#include <string>

#include "common/file_io.hpp"
#include "gbawad/lump_list.hpp"

namespace braskolt {

class ListReader {
public:
    // A file that cannot be opened, or is not a plain file, reads as length 0.
    explicit ListReader(const std::string& path);

    // Whole records in the file, as measured when it was opened.
    std::uint64_t count() const { return count_; }
    // The next record; one that can no longer be read (the file shrank)
    // comes back as an empty slot.
    gbawad::Record next();

private:
    common::InputFile file_;
    std::uint64_t count_ = 0;
    std::array<std::uint8_t, gbawad::kRecordSize> record_{};
};

}  // namespace braskolt
