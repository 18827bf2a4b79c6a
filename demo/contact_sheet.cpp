// contact_sheet OUTPUT.png FOLDER...: every PNG of each folder (by name) on
// one contact sheet, each folder starting a row of its own.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "common/file_io.hpp"
#include "contact_sheet_layout.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    // The program needs an output path and at least one folder; with fewer arguments it prints the
    // usage and exits with 2.
    if (argc < 3) {
        std::cout << "usage: contact_sheet <output.png> <folder of PNG files>...\n";
        return 2;
    }
    // There is one group per folder, in the order the folders were given, and each group later
    // starts a row of its own.
    std::vector<std::vector<common::RgbaImage>> groups;
    int pictures = 0;
    for (int k = 2; k < argc; ++k) {
        std::vector<fs::path> files;
        // directory_iterator takes an error code instead of throwing, so an unreadable folder
        // stops the loop and is reported just below.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(argv[k], ec))
            if (entry.path().extension() == ".png") files.push_back(entry.path());
        if (ec) {
            std::cout << "cannot read the folder " << argv[k] << "\n";
            return 1;
        }
        // By name without .png, so NAME.png comes before NAME.1.png.
        std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
        // A group is added even for a folder with no PNG files; arrange opens no row for an empty
        // group.
        auto& group = groups.emplace_back();
        for (const fs::path& file : files) {
            const auto bytes = common::readFile(file.string());
            // A file that cannot be read and one that does not decode both end with the same
            // message.
            auto image = bytes ? common::decodePng(*bytes) : std::nullopt;
            if (!image) {
                std::cout << "not a readable PNG: " << file.string() << "\n";
                return 1;
            }
            group.push_back(std::move(*image));
            ++pictures;
        }
    }
    // The count covers all folders, so the program stops here only when every folder is empty.
    if (pictures == 0) {
        std::cout << "no PNG files in the folders given\n";
        return 1;
    }
    // The default SheetLayout applies: 128-pixel cells, 4-pixel gaps and at most 12 cells a row.
    const common::RgbaImage sheet = demo::contactSheet(groups, {});
    const common::PngBytes png = common::encodePng(sheet);
    // An encoder failure and a failed write are both reported as a failure to write.
    if (!png.failure.empty() || !common::writeFile(argv[1], png.bytes)) {
        std::cout << "cannot write " << argv[1] << "\n";
        return 1;
    }
    std::cout << "  " << argv[1] << ": " << pictures << " pictures on a " << sheet.width << " x " << sheet.height
              << " sheet\n";
    return 0;
}
