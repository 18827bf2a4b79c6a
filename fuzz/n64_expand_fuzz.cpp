// The Nintendo 64 second codec's decoder: any stream into a buffer of any
// expected size stays inside both buffers.
#include <cstdint>
#include <vector>

#include "fuzz/sandbox.hpp"
#include "toolkit/n64_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputParts input({data, size});
    const std::size_t expected = static_cast<std::size_t>(input.choice()) << 8 | input.choice();
    const fuzz::Bytes stream = input.rest();
    std::vector<std::uint8_t> out(expected);
    (void)toolkit::expandN64(stream, out);
    return 0;
}
