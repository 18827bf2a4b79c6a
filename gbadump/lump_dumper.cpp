/*
 * Writes chosen lumps of an already read GBA IWAD out as loose files under the program folder.
 * Both dump functions pick entries by index and pass each through safeName, which refuses names
 * unfit for a file name, and writeLump, which gets the lump's bytes, refuses an output path that
 * is the input file, then creates and writes the file. Any failure throws ToolError, ending the
 * walk.
 */
#include "gbadump/lump_dumper.hpp"

#include "common/file_io.hpp"
#include "common/lump_names.hpp"
#include "common/same_file.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbadump/messages.hpp"

namespace gbadump {

namespace {

using gbawad::kLeafsAfterMarker;
using gbawad::kMapLumpsAfterMarker;

std::string safeName(const DumpSource& source, int index) {
    std::string name = source.iwad.name(index);
    if (!common::isSafeFileName(name))
        throw common::ToolError(common::format(msg::kUnsafeName, common::printableName(name).c_str()));
    return name;
}

void writeLump(const DumpSource& source, int index, const std::string& path) {
    // An empty result from lumpData is reported as a damaged lump.
    const auto data = gbawad::lumpData(source.file, source.iwad.entries[static_cast<std::size_t>(index)]);
    if (!data)
        throw common::ToolError(common::format(msg::kDamagedLump, common::printableName(source.iwad.name(index)).c_str()));
    // Checked before the output is created, so the input file is not opened for writing.
    if (common::isSameFile(path, source.inputPath))
        throw common::ToolError(common::format(msg::kOutputIsInput, path.c_str()));
    common::OutputFile file;
    if (!file.create(path)) throw common::ToolError(common::format(msg::kCannotOpen, path.c_str()));
    if (!file.write(*data) || !file.finish()) throw common::ToolError(common::format(msg::kCannotWrite, path.c_str()));
}

}  // namespace

void dumpSprites(const DumpSource& source, std::ostream& out) {
    const int count = source.iwad.lumpCount();
    const char* dir = source.programDir.c_str();
    // i + 1 < count skips an odd last entry, and a T_START at an odd index is written as the
    // second half of a pair.
    for (int i = 0; i + 1 < count; i += 2) {
        if (source.iwad.nameIs(i, "T_START")) break;
        const std::string name = safeName(source, i);
        // Both files take the first entry's name: NAME.lmp for it and NAME_data.lmp for its
        // partner.
        writeLump(source, i, common::format("%s/Sprites/%s.lmp", dir, name.c_str()));
        const std::string dataName = common::format("%s_data.lmp", name.c_str());
        writeLump(source, i + 1, common::format("%s/Sprites/%s", dir, dataName.c_str()));
        out << common::format(msg::kDumping, name.c_str());
    }
}

void dumpMapLumps(const DumpSource& source, const std::string& mapName, std::ostream& out) {
    // A number too long for an 8-character name names no map.
    if (mapName.size() > common::wad::kNameSize) return;
    const int marker = source.iwad.findFirst(mapName);
    if (marker < 0) return;
    const int count = source.iwad.lumpCount();
    // k runs from the marker to kLeafsAfterMarker; an entry past kMapLumpsAfterMarker is written
    // only if named LEAFS, and the directory's end stops the loop early.
    for (int k = 0; k <= kLeafsAfterMarker && marker + k < count; ++k) {
        const int index = marker + k;
        if (k > kMapLumpsAfterMarker && !source.iwad.nameIs(index, "LEAFS")) break;
        const std::string name = safeName(source, index);
        out << common::format(msg::kGetting, name.c_str());
        writeLump(source, index,
                  common::format("%s/Maps/%s/%s.lmp", source.programDir.c_str(), mapName.c_str(), name.c_str()));
    }
}

}  // namespace gbadump
