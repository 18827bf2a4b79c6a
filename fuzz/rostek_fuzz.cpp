// ROSTEK: the sprite pairs or one map's lumps of any IWAD.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/sandbox.hpp"
#include "gbadump/rostek.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Sandbox& box = fuzz::Sandbox::get();
    fuzz::InputParts input({data, size});
    // Bit 0 picks the command; for a map dump the other seven bits give the map number, 0 to 127.
    const std::uint8_t choice = input.choice();
    box.write("in.wad", input.rest());
    // Sprites and the folders of MAP01 and MAP02 exist before the run; choice bytes 3 and 5 name
    // those two maps.
    box.makeFolder("Sprites");
    box.makeFolder("Maps/MAP01");
    box.makeFolder("Maps/MAP02");
    std::vector<std::string> args{"./ROSTEK", "in.wad"};
    if (choice & 1) args.insert(args.end(), {"-dumpmaplumps", std::to_string(choice >> 1)});
    else args.emplace_back("-dumpgbasprites");
    std::ostringstream out;
    (void)gbadump::run(args, out);
    box.finish();
    return 0;
}
