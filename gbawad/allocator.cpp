#include "gbawad/allocator.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "common/tool_error.hpp"
#include "gbawad/messages.hpp"

namespace braskolt {

Block MakeAlloc(std::size_t size) {
    // Beyond this no allocation can succeed; asking the allocator anyway
    // would only make it complain in its own words.
    constexpr std::size_t kLargest = static_cast<std::size_t>(PTRDIFF_MAX);
    std::uint8_t* bytes = size > kLargest ? nullptr : new (std::nothrow) std::uint8_t[size];
    if (!bytes) throw common::ToolError(msg::kFailedAllocation);
    return Block{std::unique_ptr<std::uint8_t[]>(bytes), size};
}

void M_Clear(Block& block, std::size_t count, bool release) {
    if (count == 0) throw common::ToolError(msg::kInvalidBlockSize);
    if (!block.bytes) throw common::ToolError(msg::kNoMemoryLeft);
    std::memset(block.data(), 0, std::min(count, block.size));
    if (release) block = Block{};
}

}  // namespace braskolt
