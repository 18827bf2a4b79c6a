#include "toolkit/command_output.hpp"

#include <climits>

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

const std::string& checkedFileName(const std::string& name) {
    if (!common::isSafeFileName(name))
        throw common::ToolError(common::format(msg::kUnsafeName, common::printableName(name).c_str()));
    return name;
}

int decimalWord(std::string_view word) {
    std::size_t i = 0;
    while (i < word.size() && (word[i] == ' ' || word[i] == '\t' || word[i] == '\n' || word[i] == '\r' ||
                               word[i] == '\v' || word[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
    long long value = 0;
    for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i) {
        value = value * 10 + (word[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

}  // namespace toolkit
