#pragma once
// The builder's two memory operations. Their failures end the run with a
// message that begins with the operation's name.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace braskolt {

struct Block {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;

    std::uint8_t* data() { return bytes.get(); }
};

// A block of `size` bytes, contents undefined; a request for 0 bytes gives a
// usable block too. Throws "MakeAlloc: Failed allocation" when there is no
// memory for it.
Block MakeAlloc(std::size_t size);

// Fills the first `count` bytes of the block with zero and, when `release` is
// set, gives the block back. A count of 0 throws "M_Clear: Invaild blocksize";
// a block holding no memory throws "M_Clear: No memory left".
void M_Clear(Block& block, std::size_t count, bool release);

}  // namespace braskolt
