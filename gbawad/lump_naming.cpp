#include "gbawad/lump_naming.hpp"

#include <algorithm>

#include "common/paths.hpp"

namespace braskolt {

namespace wad = common::wad;

wad::Name lumpName(std::string_view path, bool inSpriteSection) {
    wad::Name name = common::lumpNameFromPath(path);
    if (inSpriteSection && path.find("_data.lmp") != std::string_view::npos) {
        // Byte for byte what "%c%c%c%cDATA" makes of the name: a name shorter
        // than four characters keeps its zero bytes before DATA.
        constexpr std::string_view kData = "DATA";
        std::copy(kData.begin(), kData.end(), name.begin() + 4);
    }
    return name;
}

}  // namespace braskolt
