// The lump list file through both readers, and BRASKOLT linking it: the
// list and three lump files (a.lmp, b.lmp, c_data.lmp) in the run's folder.
#include <cstdint>
#include <sstream>

#include "fuzz/sandbox.hpp"
#include "gbawad/braskolt.hpp"
#include "gbawad/lump_list.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox& box = fuzz::Sandbox::get();
    fuzz::InputParts input({data, size});
    box.write("a.lmp", input.part());
    box.write("b.lmp", input.part());
    box.write("c_data.lmp", input.part());
    const fuzz::Bytes list = input.rest();
    (void)gbawad::decodeForEditor(list);
    box.write("list.dat", list);
    std::ostringstream out;
    (void)braskolt::run({"./BRASKOLT", "list.dat"}, out);
    box.finish();
    return 0;
}
