/*
 * Interprets the command line and returns an exit status. Help is handled first, then the ROM
 * option and the info option. Any other first word selects a mode, falling back to Jaguar when the
 * word is not recognised. The mode's traits say which word is the input path and which is the
 * command. The lump directory is opened from that path, and the command word is matched against
 * the mode's command list. Errors thrown anywhere below are turned into output and a status by
 * runReportingErrors in run.
 */
#include "toolkit/tarvel.hpp"

#include "common/help_request.hpp"
#include "common/paths.hpp"
#include "common/tool_error.hpp"
#include "toolkit/commands.hpp"
#include "toolkit/info_command.hpp"
#include "toolkit/lump_directory.hpp"
#include "toolkit/messages.hpp"
#include "toolkit/modes.hpp"
#include "toolkit/rom_extract.hpp"

namespace toolkit {

namespace {

int runCommand(const std::vector<std::string>& args, std::ostream& out) {
    if (common::isHelpRequest(args)) {
        out << msg::kHelp;
        return 0;
    }
    // With no word after the program path, only a read error is printed, and the status is 1.
    if (args.size() < 2) {
        out << msg::kFileReadError;
        return 1;
    }
    if (args[1] == kDoom64RomOption) {
        if (args.size() < 3) {
            out << msg::kRomFileReadError;
            return 1;
        }
        return extractDoom64Wad(args[2], out);
    }
    if (args[1] == kInfoOption) {
        if (args.size() < 3) throw common::ToolError(msg::kEnterFileName);
        return printFileInfo(args[2], out);
    }

    const Mode mode = modeOption(args[1]).value_or(Mode::Jaguar);
    const ModeTraits traits = traitsOf(mode);
    if (args.size() <= traits.inputWord) {
        out << msg::kWadFileReadError;
        return 1;
    }
    const std::string& inputPath = args[traits.inputWord];
    // The directory is opened even when no command word follows, so a path alone opens the file
    // and then returns 0.
    LumpDirectory directory = LumpDirectory::open(inputPath, traits.order, traits.baseOffset);
    if (mode == Mode::Nintendo64) directory.chooseCodecByFamily();

    if (args.size() <= traits.commandWord) return 0;
    const std::string& word = args[traits.commandWord];
    for (const Command& command : commandsOf(mode)) {
        if (command.word != word) continue;
        // The handler receives only the words after the command word, together with an output
        // prefix built from the input path.
        CommandContext context{mode, directory,
                               std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(traits.commandWord) + 1, args.end()),
                               common::outputPrefix(inputPath), out, {inputPath}};
        command.handler(context);
        return 0;
    }
    return 0;  // a word the mode does not offer does nothing
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out) {
    return common::runReportingErrors(out, [&] { return runCommand(args, out); });
}

}  // namespace toolkit
