// Writes the built-in sample set into the folder named by argument 1.
#include <filesystem>
#include <iostream>

#include "sample_pictures.hpp"
#include "sample_sprites.hpp"
#include "sample_wads.hpp"

// Each writer returns its samples' names and descriptions, printed one per line with two spaces of
// indent; a missing folder argument exits with status 2.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cout << "usage: make_samples <folder>\n";
        return 2;
    }
    // The folder and any missing parents are made first, so the writers below find it in place; an
    // existing folder is left as it is.
    std::filesystem::create_directories(argv[1]);
    for (const auto& sample : demo::writeSamples(argv[1])) std::cout << "  " << sample.name << ": " << sample.what << "\n";
    for (const auto& sample : demo::writeSamplePictures(argv[1]))
        std::cout << "  " << sample.name << ": " << sample.what << "\n";
    // The sprite samples go into a "sprites" subfolder rather than into the folder itself.
    for (const auto& sample : demo::writeSampleSprites(std::filesystem::path(argv[1]) / "sprites"))
        std::cout << "  " << sample.name << ": " << sample.what << "\n";
    return 0;
}
