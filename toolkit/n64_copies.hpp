#pragma once
// The copy symbols of the Nintendo 64 second codec. Symbol 257 + 62c + (n - 3)
// copies n bytes (3..64) in distance class c (0..5). The class's extra bits
// give a number e; the source starts base[c] + e + n bytes back, so a copy
// never reaches into what it writes.

#include <array>
#include <cstddef>

#include "toolkit/n64_tree.hpp"

namespace toolkit::n64 {

inline constexpr std::size_t kShortestCopy = 3;
inline constexpr std::size_t kLongestCopy = 64;
inline constexpr int kLengthsPerClass = 62;
inline constexpr int kClassCount = 6;
inline constexpr std::array<unsigned, kClassCount> kExtraBits{4, 6, 8, 10, 12, 14};
// Class c covers (distance - length) from kClassBase[c] up to kClassBase[c + 1].
inline constexpr std::array<std::size_t, kClassCount + 1> kClassBase{0, 16, 80, 336, 1360, 5456, 21840};
// The game keeps this many bytes of output to copy from.
inline constexpr std::size_t kWindowSize = 21902;

struct CopyCode {
    int distanceClass;
    std::size_t length;
};

inline CopyCode copyCodeOf(int symbol) {
    const int c = (symbol - kFirstCopySymbol) / kLengthsPerClass;
    return {c, static_cast<std::size_t>(symbol - kFirstCopySymbol - kLengthsPerClass * c) + kShortestCopy};
}

inline int copySymbol(int distanceClass, std::size_t length) {
    return kFirstCopySymbol + kLengthsPerClass * distanceClass + static_cast<int>(length - kShortestCopy);
}

}  // namespace toolkit::n64
