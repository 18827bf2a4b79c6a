// Writes the inputs of the GBA rebuild into the folder named by argument 1.
#include <iostream>

#include "gba_rebuild_inputs.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cout << "usage: make_gba_inputs <folder> [freedoom2.wad]\n";
        return 2;
    }
    const auto inputs = demo::writeGbaRebuildInputs(argv[1], argc > 2 ? argv[2] : demo::kFreedoomWad);
    std::cout << "  " << inputs.sprites.size() << " sprite pictures and the level MAP01, "
              << (inputs.fromFreedoom ? "taken from freedoom2.wad" : "drawn in code (freedoom2.wad not found)") << "\n"
              << "  " << inputs.listPaths.size() << " lump files named in GBADOOM.lst, an 8 MiB ROM image doom.gba\n";
    return 0;
}
