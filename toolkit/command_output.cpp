#include "toolkit/command_output.hpp"

#include "common/lump_names.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "toolkit/messages.hpp"

namespace toolkit {

namespace {
[[noreturn]] void cannotCreate(const std::string& path) {
    throw common::ToolError(common::format(msg::kCannotCreate, path.c_str()));
}
}  // namespace

std::vector<std::uint8_t> readInputFile(const std::string& path) {
    auto bytes = common::readFile(path);
    if (!bytes) throw common::ToolError(common::format(msg::kCannotRead, path.c_str()));
    return std::move(*bytes);
}

common::OutputFile createOutput(const std::string& path) {
    common::OutputFile file;
    if (!file.create(path)) cannotCreate(path);
    return file;
}

common::OutputFile createTextOutput(const std::string& path) {
    common::OutputFile file;
    if (!file.createText(path)) cannotCreate(path);
    return file;
}

void finishOutput(common::OutputFile& file) {
    const std::string path = file.path();
    if (!file.finish()) cannotCreate(path);
}

void writeOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
    common::OutputFile file = createOutput(path);
    file.write(bytes);
    finishOutput(file);
}

std::string checkedFileName(std::string name) {
    if (!common::isSafeFileName(name))
        throw common::ToolError(common::format(msg::kUnsafeName, common::printableName(name).c_str()));
    return name;
}

}  // namespace toolkit
