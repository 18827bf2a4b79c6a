/*
 * Writes text listings and batch scripts from the open WAD's directory. Each command picks a range
 * of entries between marker lumps and walks it with visitRange, which clears each entry's
 * compression flag before the entry is used. Each command builds the whole text in memory, then
 * does one write and finishOutput. dumpList and dumpLumpList share writeListing and run to
 * ENDOFWAD; the batch and texture commands run between sprite or texture markers.
 */
#include "toolkit/listings.hpp"

#include <cstring>
#include <string>

#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/wad_format.hpp"
#include "toolkit/command_output.hpp"
#include "toolkit/messages.hpp"

namespace toolkit {

namespace {

// The batch files name fixed paths of the machine they were made for.
#define RELEASE_DIR "E:/Doom2/sources/Tarvel/Tarvel/Release/"
// Filled with the same sprite name five times.
constexpr const char* kMakeBatBlock =
    RELEASE_DIR "Tarvel.exe -n64wadformat " RELEASE_DIR "DOOM64.WAD -dumplump %s\n\n"
    RELEASE_DIR "Sorrelkin.exe " RELEASE_DIR "%s.lmp " RELEASE_DIR "d64Sprites/%s.bin " RELEASE_DIR "d64Sprites/%s.act\n"
    "del " RELEASE_DIR "%s.lmp\n\n";
// Takes seven names in slot order: sprite, palette, sprite, sprite, palette, palette, sprite,
// matching makeBat2's argument list.
constexpr const char* kMakeBat2Block =
    RELEASE_DIR "Tarvel.exe -n64wadformat " RELEASE_DIR "DOOM64.WAD -dumplump %s\n"
    RELEASE_DIR "Tarvel.exe -n64wadformat " RELEASE_DIR "DOOM64.WAD -dumplump %s\n\n"
    RELEASE_DIR "Sorrelkin.exe " RELEASE_DIR "%s.lmp " RELEASE_DIR "d64Sprites/%s.bin " RELEASE_DIR "%s.lmp "
    RELEASE_DIR "d64Sprites/%s.act\n"
    "del " RELEASE_DIR "%s.lmp\n\n";
#undef RELEASE_DIR

// Name, size, then position, each followed by two tabs.
constexpr const char* kListLine = "%s\t\t%i\t\t%i\n";

// The index of a marker a range must start from; the run ends when the
// directory has none.
int requiredMarker(const LumpDirectory& directory, const char* name) {
    const int index = directory.findLump(name);
    if (index < 0) throw common::ToolError(common::format(msg::kMarkerNotFound, name));
    return index;
}

// Visits entries first..last (both included, both found by lookup, so
// inside the directory) with their flags cleared.
template <class Visit>
void visitRange(LumpDirectory& directory, int first, int last, Visit visit) {
    // The flag is cleared in the shared directory itself, before visit reads the entry.
    for (int i = first; i <= last; ++i) {
        directory.clearCompressedFlag(i);
        visit(i);
    }
}

void writeListing(CommandContext& context, const std::string& path, const std::string& heading, int first) {
    LumpDirectory& directory = context.directory;
    common::OutputFile file = createTextOutput(context, path);
    std::string text = heading;
    // The range includes the ENDOFWAD entry. If there is none, the lookup's -1 leaves the range
    // empty and only the heading is written.
    visitRange(directory, first, directory.findLump("ENDOFWAD"), [&](int i) {
        text += common::format(kListLine, directory.displayName(i).c_str(), directory.size(i), directory.position(i));
    });
    file.write(text);
    finishOutput(file);
}

// The palette lump of a sprite: PAL, the sprite's first four characters and
// 0. A shorter name ends the palette name early, as its zero byte would.
std::string paletteName(const std::string& sprite) {
    std::string name = "PAL" + sprite.substr(0, 4);
    // For example, ABCDA1 gives PALABCD0, while AB gives PALAB.
    if (sprite.size() >= 4) name += '0';
    return name;
}

}  // namespace

void dumpList(CommandContext& context) {
    // The listing starts at PLAYPAL, included, and the run fails if there is none.
    const int first = requiredMarker(context.directory, "PLAYPAL");
    writeListing(context, context.prefix + "lumplist.txt",
                 "Here are a list of all the lumps within the PSXDOOM.wad\n", first);
}

void dumpLumpList(CommandContext& context) {
    const int first = requiredMarker(context.directory, "S_START");
    const std::string heading =
        std::string("Here are a list of all the lumps within the DOOM64.wad\n") +
        common::format("Number of Lumps: %i\nStarting Directory: %i\n\n", context.directory.lumpCount(),
                       context.directory.directoryOffset()) +
        "Name\t\tLumpSize\tLumpLocation\n" + "============================================\n";
    writeListing(context, context.prefix + "D64lumplist.txt", heading, first);
}

void makeBat(CommandContext& context) {
    LumpDirectory& directory = context.directory;
    common::OutputFile file = createTextOutput(context, context.prefix + "extract.bat");
    std::string text;
    // Starts after S_START and stops two entries before S_END, skipping any lump whose name begins
    // with PAL.
    visitRange(directory, directory.findLump("S_START") + 1, directory.findLump("S_END") - 2, [&](int i) {
        const std::string n = directory.displayName(i);
        if (n.compare(0, 3, "PAL") == 0) return;
        const char* s = n.c_str();
        text += common::format(kMakeBatBlock, s, s, s, s, s);
    });
    file.write(text);
    finishOutput(file);
}

void makeBat2(CommandContext& context) {
    LumpDirectory& directory = context.directory;
    // Unlike makeBat, this includes S_START itself and stops just before S_END. A sprite gets a
    // block only when its palette lump exists; ABCDA1, for example, needs PALABCD0.
    const int first = requiredMarker(directory, "S_START");
    common::OutputFile file = createTextOutput(context, context.prefix + "extract.bat");
    std::string text;
    visitRange(directory, first, directory.findLump("S_END") - 1, [&](int i) {
        const std::string n = directory.displayName(i);
        const std::string p = paletteName(n);
        if (directory.findLump(p) < 0) return;
        text += common::format(kMakeBat2Block, n.c_str(), p.c_str(), n.c_str(), n.c_str(), p.c_str(), p.c_str(),
                               n.c_str());
    });
    file.write(text);
    finishOutput(file);
}

void dumpTextureList(CommandContext& context) {
    LumpDirectory& directory = context.directory;
    common::OutputFile file = createTextOutput(context, context.prefix + "textures.txt");
    std::string text;
    // Takes the stored name up to the name size, so its case is kept as stored; the flag bit is
    // already cleared by visitRange.
    visitRange(directory, directory.findLump("T_START") + 1, directory.findLump("T_END") - 1, [&](int i) {
        const std::uint8_t* raw = directory.rawName(i);
        const std::string name(reinterpret_cast<const char*>(raw), strnlen(reinterpret_cast<const char*>(raw),
                                                                           common::wad::kNameSize));
        // 34 is the double quote, so each line reads {"NAME", "NAME"},.
        text += common::format("{%c%s%c, %c%s%c},\n", 34, name.c_str(), 34, 34, name.c_str(), 34);
    });
    file.write(text);
    finishOutput(file);
}

}  // namespace toolkit
