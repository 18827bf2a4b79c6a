// Tarvel -exportall in each mode: every lump, picture and map of any WAD.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/sandbox.hpp"
#include "toolkit/tarvel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox& box = fuzz::Sandbox::get();
    fuzz::InputParts input({data, size});
    const char* const modes[] = {nullptr, "-psxwadformat", "-n64wadformat", "-gbawadformat"};
    // The first byte picks the mode; index 0 adds no mode word at all.
    const char* mode = modes[input.choice() % 4];
    box.write("in.wad", input.rest());
    std::vector<std::string> args{"Tarvel"};
    if (mode) args.emplace_back(mode);
    args.insert(args.end(), {"./in.wad", "-exportall", "export"});
    std::ostringstream out;
    (void)toolkit::run(args, out);
    // Aborts if the export wrote anything outside the run's folder, then empties that folder for
    // the next input.
    box.finish();
    return 0;
}
