// VELMORAN: any IWAD linked onto a ROM image of the smallest size that
// holds the pointer slots (its first bytes from the input, the rest left
// as a hole of zero bytes).
#include <cstdint>
#include <filesystem>
#include <sstream>

#include "fuzz/sandbox.hpp"
#include "romlink/rom_linker.hpp"
#include "romlink/velmoran.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox& box = fuzz::Sandbox::get();
    fuzz::InputParts input({data, size});
    const std::uint8_t extra = input.choice();
    box.write("doom.gba", input.part());
    std::error_code ec;
    const auto romSize = std::filesystem::file_size(box.path("doom.gba"), ec);
    // Now and then a ROM image too short to hold the slots.
    if (extra != 0xFF && romSize < romlink::kMinimumRomSize)
        std::filesystem::resize_file(box.path("doom.gba"), romlink::kMinimumRomSize + extra, ec);
    box.write("iwad.wad", input.rest());
    std::ostringstream out;
    (void)romlink::run({"./VELMORAN", "doom.gba", "iwad.wad"}, out);
    box.finish();
    return 0;
}
