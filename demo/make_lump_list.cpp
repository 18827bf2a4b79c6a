// Writes a lump list file the way the list editor saves it:
//   make_lump_list <list file> <path>...   (an empty path is an empty slot)
#include <iostream>
#include <string>
#include <vector>

#include "common/file_io.hpp"
#include "gbawad/lump_list.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cout << "usage: make_lump_list <list file> <path>...\n";
        return 2;
    }
    const std::vector<std::string> items(argv + 2, argv + argc);
    if (!common::writeFile(argv[1], gbawad::encodeLumpList(items))) {
        std::cout << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
