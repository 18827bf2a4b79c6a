#pragma once
// The commands of each format mode and what a command is handed.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/lump_directory.hpp"
#include "toolkit/modes.hpp"

namespace toolkit {

struct CommandContext {
    Mode mode;
    LumpDirectory& directory;
    std::vector<std::string> operands;  // the words after the command word
    std::string prefix;                 // output names begin with it
    std::ostream& out;
    std::vector<std::string> inputs;  // files the run has read: no output may replace one

    // Operand k (0 is the first word after the command), if it was given.
    const std::string* operand(std::size_t k) const { return k < operands.size() ? &operands[k] : nullptr; }
};

// A command does its work and returns (exit status 0), or throws ToolError.
using CommandHandler = void (*)(CommandContext&);

struct Command {
    std::string_view word;
    CommandHandler handler;
};

// The mode's commands in the order they are tested.
std::span<const Command> commandsOf(Mode mode);

}  // namespace toolkit
