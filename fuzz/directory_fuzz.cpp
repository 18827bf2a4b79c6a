// Each edition's directory reader, on a bare WAD and on one embedded at the
// edition's offset, and the GBA tools' reader; every entry's lump loaded.
#include <cstdint>

#include "common/tool_error.hpp"
#include "fuzz/sandbox.hpp"
#include "gbawad/gba_iwad.hpp"
#include "toolkit/lump_directory.hpp"
#include "toolkit/modes.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputParts input({data, size});
    const std::uint8_t choice = input.choice();
    // The low two bits pick one of four modes, bit 2 embeds the WAD, and bit 3 makes a Nintendo 64
    // directory choose its codec by family.
    const auto mode = static_cast<toolkit::Mode>(choice % 4);
    const bool embedded = (choice & 4) != 0;
    fuzz::Bytes file = input.rest();
    const auto traits = toolkit::traitsOf(mode);
    // Embedding puts baseOffset bytes of 0xFF in front, so the reader must find the WAD at the
    // edition's offset.
    if (embedded) file.insert(file.begin(), traits.baseOffset, 0xFF);

    // The GBA reader sees the same bytes before they are moved into the directory below.
    if (const auto read = gbawad::readGbaIwad(file); read.iwad)
        for (const auto& entry : read.iwad->entries) (void)gbawad::lumpData(file, entry);
    try {
        auto directory = toolkit::LumpDirectory::fromBytes(std::move(file), traits.order, traits.baseOffset);
        if (mode == toolkit::Mode::Nintendo64 && (choice & 8)) directory.chooseCodecByFamily();
        // At most 64 lumps are tried per input; a ToolError from one lump is caught so the rest
        // still load, and each display name is looked up again.
        for (int i = 0; i < directory.lumpCount() && i < 64; ++i) {
            try {
                (void)directory.loadLump(i);
            } catch (const common::ToolError&) {
            }
            (void)directory.findLump(directory.displayName(i));
        }
    } catch (const common::ToolError&) {
    }
    return 0;
}
