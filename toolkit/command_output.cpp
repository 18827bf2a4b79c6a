/*
 * Puts the file layer behind the toolkit's errors: each failure becomes a ToolError naming the
 * path. Every input that is read is recorded in the context, and every output is checked against
 * those inputs before it is created. An input counts only once readInputFile has read it, so a
 * file must be read through it before any output for the check to cover it.
 */
#include "toolkit/command_output.hpp"

#include "common/lump_names.hpp"
#include "common/same_file.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "toolkit/messages.hpp"

namespace toolkit {

namespace {
[[noreturn]] void cannotCreate(const std::string& path) {
    throw common::ToolError(common::format(msg::kCannotCreate, path.c_str()));
}

// Compares the path with every recorded input through isSameFile. Paths that were never passed to
// readInputFile are not checked.
void refuseReplacingAnInput(const CommandContext& context, const std::string& path) {
    for (const std::string& input : context.inputs)
        if (common::isSameFile(input, path))
            throw common::ToolError(common::format(msg::kOutputIsInput, path.c_str()));
}
}  // namespace

std::vector<std::uint8_t> readInputFile(CommandContext& context, const std::string& path) {
    auto bytes = common::readFile(path);
    if (!bytes) throw common::ToolError(common::format(msg::kCannotRead, path.c_str()));
    // The input is recorded only after a successful read.
    context.inputs.push_back(path);
    return std::move(*bytes);
}

common::OutputFile createOutput(const CommandContext& context, const std::string& path) {
    refuseReplacingAnInput(context, path);
    common::OutputFile file;
    if (!file.create(path)) cannotCreate(path);
    return file;
}

common::OutputFile createTextOutput(const CommandContext& context, const std::string& path) {
    refuseReplacingAnInput(context, path);
    common::OutputFile file;
    if (!file.createText(path)) cannotCreate(path);
    return file;
}

void finishOutput(common::OutputFile& file) {
    // The path is kept before finish() is called, so the message can name it.
    const std::string path = file.path();
    if (!file.finish()) cannotCreate(path);
}

void writeOutput(const CommandContext& context, const std::string& path, std::span<const std::uint8_t> bytes) {
    common::OutputFile file = createOutput(context, path);
    file.write(bytes);
    finishOutput(file);
}

std::string checkedFileName(std::string name) {
    // The message shows the name through printableName, not the raw bytes.
    if (!common::isSafeFileName(name))
        throw common::ToolError(common::format(msg::kUnsafeName, common::printableName(name).c_str()));
    return name;
}

}  // namespace toolkit
