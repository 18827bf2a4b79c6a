/*
 * Prints what identifyFile found for one file as key: value lines: the kind, then ROM-only and
 * WAD-only lines when they apply, then an opening command for any recognised file.
 */
#include "toolkit/info_command.hpp"

#include "common/file_io.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "toolkit/file_identify.hpp"
#include "toolkit/messages.hpp"

namespace toolkit {

int printFileInfo(const std::string& path, std::ostream& out) {
    const auto file = common::readFile(path);
    // An unreadable file is the only failure and raises ToolError; a file that was read returns 0,
    // even when its kind is unknown.
    if (!file) throw common::ToolError(common::format(msg::kCannotRead, path.c_str()));
    const FileFacts facts = identifyFile(path, *file);

    out << "file: " << path << '\n';
    out << "kind: " << kindWord(facts.kind) << '\n';
    if (facts.build) out << "build: " << *facts.build << '\n';
    if (facts.byteOrder) out << "byte order: " << *facts.byteOrder << '\n';
    if (facts.kind == FileKind::Nintendo64Rom || facts.kind == FileKind::JaguarRom || facts.kind == FileKind::GbaRom) {
        // All three ROM kinds print both lines, writing "not found" where a WAD location is
        // missing.
        out << "wad offset: " << (facts.wadOffset ? std::to_string(*facts.wadOffset) : "not found") << '\n';
        out << "wad length: " << (facts.wadLength ? std::to_string(*facts.wadLength) : "not found") << '\n';
    }
    if (facts.wad) {
        out << "lumps: " << facts.wad->lumps << '\n';
        out << "compressed: " << facts.wad->compressed << '\n';
        out << "maps:";
        for (const std::string& map : facts.wad->maps) out << ' ' << map;
        out << '\n';
    }
    if (facts.kind != FileKind::Unknown) {
        const auto command = openingCommand(facts, path);
        // Unknown is excluded above, so nothing comes back only for a PC WAD, which the fallback
        // text names.
        out << "use: " << (command ? *command : std::string("none (a PC WAD: PC tools open it)")) << '\n';
    }
    return 0;
}

}  // namespace toolkit
