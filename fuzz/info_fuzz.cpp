// Tarvel -info on any file.
#include <cstdint>
#include <sstream>

#include "fuzz/sandbox.hpp"
#include "toolkit/tarvel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox& box = fuzz::Sandbox::get();
    // The whole input becomes the file, with no choice bytes taken, so any byte string reaches
    // -info.
    box.write("in.bin", {data, size});
    std::ostringstream out;
    (void)toolkit::run({"Tarvel", "-info", "./in.bin"}, out);
    box.finish();
    return 0;
}
