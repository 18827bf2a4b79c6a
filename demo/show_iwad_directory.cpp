// Prints the header and directory of a GBA IWAD (little-endian):
//   show_iwad_directory <wad file>
#include <cstdio>
#include <iostream>
#include <string>

#include "common/file_io.hpp"
#include "common/lump_names.hpp"
#include "gbawad/gba_iwad.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cout << "usage: show_iwad_directory <wad file>\n";
        return 2;
    }
    const auto file = common::readFile(argv[1]);
    // A file that cannot be read gets an empty result, so a read failure and an unparseable WAD
    // both reach the same message below.
    const auto result = file ? gbawad::readGbaIwad(*file) : gbawad::IwadReadResult{};
    if (!result.iwad) {
        std::cout << "not a readable WAD: " << argv[1] << "\n";
        return 1;
    }
    const auto& iwad = *result.iwad;
    const auto& id = iwad.header.identification;
    // %.4s prints exactly the four identification bytes, which need not end in a zero byte, and
    // the byte count is that of the whole file as read.
    std::printf("  %.4s, %d lumps, directory at %d, %zu bytes\n", reinterpret_cast<const char*>(id.data()),
                iwad.header.lumpCount, iwad.header.directoryOffset, file->size());
    std::printf("  %5s  %8s  %8s  %s\n", "entry", "position", "size", "name");
    for (int i = 0; i < iwad.lumpCount(); ++i) {
        const auto& e = iwad.entries[static_cast<std::size_t>(i)];
        const std::string name = iwad.name(i);
        std::printf("  %5d  %8d  %8d  %s\n", i, e.position, e.size,
                    name.empty() ? "(no name)" : common::printableName(name).c_str());
    }
    return 0;
}
