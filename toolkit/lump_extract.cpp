/*
 * Implements -dumplump and -testlump. dumpLump resolves the typed name with findTypedLump, checks
 * the display name with checkedFileName, expands the lump with loadLump and writes prefix + name +
 * ".lmp". testLump reads a loose file, expands it with the LZSS expand() to the typed size and
 * writes swaplump.lmp; a size that is implausible or an expansion that does not end are both
 * reported as a damaged file.
 */
#include "toolkit/lump_extract.hpp"

#include <vector>

#include "common/decimal_word.hpp"
#include "common/file_io.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/wad_format.hpp"
#include "toolkit/command_output.hpp"
#include "toolkit/expand.hpp"
#include "toolkit/messages.hpp"

namespace toolkit {

using common::ToolError;

// The plain lookup comes first, so an unflagged entry or one whose flag is already cleared wins
// over a flagged one.
int findTypedLump(const LumpDirectory& directory, const std::string& typed) {
    const int plain = directory.findLump(typed);
    if (plain >= 0) return plain;
    // Flagging the first byte after upper-casing it: a flagged lower-case
    // letter is a byte no stored name carries.
    std::string key = typed.substr(0, typed.find('\0'));
    // A typed name that is empty or starts with NUL still needs a first byte to flag.
    if (key.empty()) key.push_back('\0');
    char& first = key[0];
    if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
    first = static_cast<char>(static_cast<std::uint8_t>(first) | common::wad::kCompressedFlag);
    return directory.findLump(key);
}

void dumpLump(CommandContext& context) {
    const std::string* typed = context.operand(0);
    if (!typed) throw ToolError(msg::kEnterLumpName);
    const int lump = findTypedLump(context.directory, *typed);
    if (lump < 0) throw ToolError(msg::kLumpNotFound);

    // The display name is checked as a file name before the lump is expanded, so a name that
    // cannot be used costs no expansion.
    const std::string name = checkedFileName(context.directory.displayName(lump));
    const std::vector<std::uint8_t> data = context.directory.loadLump(lump);
    writeOutput(context, context.prefix + name + ".lmp", data);
}

void testLump(CommandContext& context) {
    const std::string* path = context.operand(0);
    if (!path) throw ToolError(msg::kEnterLumpName);
    const std::string* sizeWord = context.operand(1);
    // A missing size word becomes 0 and gets the same message as a size that is not positive.
    const int size = sizeWord ? common::decimalWord(*sizeWord) : 0;
    if (size <= 0) throw ToolError(msg::kEnterLumpSize);

    const auto stream = readInputFile(context, *path);
    const auto expected = static_cast<std::uint64_t>(size);
    std::vector<std::uint8_t> out;
    // An implausible size skips expansion and falls through to the damaged-file message.
    if (plausibleExpandedSize(expected, stream.size())) {
        out.resize(static_cast<std::size_t>(expected));
        if (expand(stream, out).status == ExpandStatus::Ended) {
            writeOutput(context, context.prefix + "swaplump.lmp", out);
            return;
        }
    }
    throw ToolError(common::format(msg::kDamagedFile, path->c_str()));
}

}  // namespace toolkit
