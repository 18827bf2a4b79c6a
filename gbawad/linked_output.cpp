/*
 * Gathers output bytes in one block and writes the block to the file when the next reservation
 * would not fit. reserve() and commit() pair up, so a caller can fill the room in place before
 * counting it. finish() writes the rest and closes the output.
 */
#include "gbawad/linked_output.hpp"

#include <algorithm>

#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbawad/messages.hpp"

namespace braskolt {

namespace {
constexpr std::size_t kGatherSize = std::size_t{1} << 20;
}

LinkedOutput::LinkedOutput(std::string path) {
    if (!file_.create(path)) throw common::ToolError(common::format(msg::kErrorCreating, path.c_str()));
}

std::span<std::uint8_t> LinkedOutput::reserve(std::size_t size) {
    // Bytes already gathered are written first, so the room starts again at the block's beginning.
    if (block_.size - used_ < size) writeGathered();
    if (block_.size < size) {
        block_ = Block{};
        // The old block is dropped before a new one of at least 1 MiB, or of the lump's size, is
        // made.
        block_ = MakeAlloc(std::max(size, kGatherSize));
    }
    return {block_.data() + used_, size};
}

void LinkedOutput::append(std::span<const std::uint8_t> bytes) {
    const auto room = reserve(bytes.size());
    std::copy(bytes.begin(), bytes.end(), room.begin());
    commit(bytes.size());
}

void LinkedOutput::writeGathered() {
    if (used_ == 0) return;
    const bool ok = file_.write(std::span<const std::uint8_t>(block_.data(), used_));
    // The count is cleared before the error is thrown, whether or not the write succeeded.
    used_ = 0;
    if (!ok) throw common::ToolError(common::format(msg::kErrorWriting, path().c_str()));
}

void LinkedOutput::flush() {
    writeGathered();
    if (!file_.flush()) throw common::ToolError(common::format(msg::kErrorWriting, path().c_str()));
}

void LinkedOutput::finish() {
    writeGathered();
    const std::string written = path();
    if (!file_.finish()) throw common::ToolError(common::format(msg::kErrorWriting, written.c_str()));
}

}  // namespace braskolt
