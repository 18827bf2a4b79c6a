/*
 * Parses ROSTEK's command line, reads and checks the IWAD, and hands it to the sprite or map
 * dumper. run answers a help request first and otherwise lets runReportingErrors turn a ToolError
 * from dump into output.
 */
#include "gbadump/rostek.hpp"

#include "common/decimal_word.hpp"
#include "common/file_io.hpp"
#include "common/help_request.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbadump/lump_dumper.hpp"
#include "gbadump/messages.hpp"
#include "gbawad/gba_iwad.hpp"

namespace gbadump {

namespace {

int dump(const std::vector<std::string>& args, std::ostream& out) {
    const std::string programDir = common::programDirectory(args.empty() ? std::string() : args[0]);
    if (args.size() < 2) {
        out << msg::kUsage;
        return 0;
    }

    const auto file = common::readFile(args[1]);
    // A missing file, one not read as a GBA IWAD and one without a WAD identification all give the
    // same message.
    if (!file) throw common::ToolError(msg::kInvalidIwad);
    const auto read = gbawad::readGbaIwad(*file);
    if (!read.iwad || !gbawad::isWadIdentification(read.iwad->header.identification))
        throw common::ToolError(msg::kInvalidIwad);
    const DumpSource source{*read.iwad, *file, programDir, args[1]};

    const std::string option = args.size() > 2 ? args[2] : std::string();
    if (option == "-dumpgbasprites") {
        dumpSprites(source, out);
    } else if (option == "-dumpmaplumps") {
        if (args.size() < 4) throw common::ToolError(msg::kSpecifyMap);
        // The number is read as a decimal and padded to two digits: "7" gives MAP07.
        const std::string mapName = common::format("MAP%02d", common::decimalWord(args[3]));
        out << common::format(msg::kReading, mapName.c_str());
        dumpMapLumps(source, mapName, out);
    }
    // Both dumps, and an unknown or missing option that does nothing, return 1.
    return 1;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out) {
    if (common::isHelpRequest(args)) {
        out << msg::kHelp;
        return 0;
    }
    return common::runReportingErrors(out, [&] { return dump(args, out); });
}

}  // namespace gbadump
