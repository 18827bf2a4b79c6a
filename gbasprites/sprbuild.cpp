/*
 * Answers a help request first, then runs the command chosen by the third word under
 * runReportingErrors, which reports the ToolErrors that the commands throw.
 */
#include "gbasprites/sprbuild.hpp"

#include "common/help_request.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbasprites/commands.hpp"
#include "gbasprites/messages.hpp"

namespace gbasprites {

namespace {

int runCommand(const std::vector<std::string>& args, std::ostream& out) {
    // With only the program's path, nothing is printed and the status is 0.
    if (args.size() < 2) return 0;
    if (args.size() < 3) {
        out << msg::kUsage;
        return 1;
    }
    // Both commands build their output paths from the program's directory.
    const std::string programDir = common::programDirectory(args[0]);
    if (args[2] == kTablesOption) return buildSpriteTables(args, programDir, out);
    if (args[2] == kImageOption) return buildSpritePair(args, programDir, out);
    out << common::format(msg::kInvalidOption, args[2].c_str());
    return 1;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out) {
    if (common::isHelpRequest(args)) {
        out << msg::kHelp;
        return 0;
    }
    return common::runReportingErrors(out, [&] { return runCommand(args, out); });
}

}  // namespace gbasprites
