// The Nintendo 64 second codec's encoder: whatever it is given, its stream
// expands back to exactly those bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "toolkit/n64_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> original(data, data + size);
    const std::vector<std::uint8_t> stream = toolkit::compressN64(original);
    std::vector<std::uint8_t> back(original.size());
    const auto result = toolkit::expandN64(stream, back);
    if (result.status != toolkit::ExpandStatus::Ended || back != original) std::abort();
    return 0;
}
