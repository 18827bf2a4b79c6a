// sprbuild -s: SPRDEF and SPRTABLE from any WAD and sprite list.
#include <cstdint>
#include <sstream>

#include "fuzz/sandbox.hpp"
#include "gbasprites/sprbuild.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox& box = fuzz::Sandbox::get();
    fuzz::InputParts input({data, size});
    box.write("SPRLIST.lmp", input.part());
    box.write("in.wad", input.rest());
    std::ostringstream out;
    (void)gbasprites::run({"./sprbuild", "in.wad", "-s", "SPRLIST.lmp"}, out);
    box.finish();
    return 0;
}
