/*
 * Guards and finishes sprbuild's output files: each one is refused when it is the same file as an
 * input, created with OutputFile::create, and a pair is finished together through
 * common::finishTogether.
 */
#include "gbasprites/output_pair.hpp"

#include <array>

#include "common/same_file.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbasprites/messages.hpp"

namespace gbasprites {

void refuseReplacing(const std::string& path, const std::string& input) {
    if (common::isSameFile(path, input)) throw common::ToolError(common::format(msg::kOutputIsInput, path.c_str()));
}

void createOutput(common::OutputFile& file, const std::string& path, const std::string& input) {
    refuseReplacing(path, input);
    if (!file.create(path)) throw common::ToolError(common::format(msg::kCannotCreate, path.c_str()));
}

void finishBoth(common::OutputFile& first, common::OutputFile& second) {
    const std::array<common::OutputFile*, 2> both{&first, &second};
    const std::string firstPath = first.path();
    const std::string secondPath = second.path();
    // finishTogether reports the file that failed; comparing its address with first's picks which
    // of the two paths, read beforehand, the message names.
    if (const common::OutputFile* failed = common::finishTogether(both))
        throw common::ToolError(
            common::format(msg::kCannotWrite, (failed == &first ? firstPath : secondPath).c_str()));
}

}  // namespace gbasprites
