// sprbuild -i: a sprite pair from any raw image, with any width, height and
// offsets (some of them missing).
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/sandbox.hpp"
#include "gbasprites/sprbuild.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox& box = fuzz::Sandbox::get();
    fuzz::InputParts input({data, size});
    const std::uint8_t given = input.choice();
    std::vector<std::string> args{"./sprbuild", "TROOA1.raw", "-i"};
    for (int k = 0; k < 4; ++k) {
        const int high = input.choice();
        const int low = input.choice();
        const int value = static_cast<std::int16_t>(high << 8 | low);
        if (k < given % 5) args.push_back(std::to_string(value));
    }
    box.write("TROOA1.raw", input.rest());
    std::ostringstream out;
    (void)gbasprites::run(args, out);
    box.finish();
    return 0;
}
