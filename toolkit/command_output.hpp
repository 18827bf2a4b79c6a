#pragma once
// What the commands share for their own files: reading an input file named
// on the command line, creating an output file or ending the run with its
// message, and keeping lump names from steering a file out of the output
// folder.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.hpp"
#include "toolkit/commands.hpp"

namespace toolkit {

// The whole file named on the command line, which becomes one of the run's
// inputs; throws ToolError naming it when it cannot be read.
std::vector<std::uint8_t> readInputFile(CommandContext& context, const std::string& path);

// Starts the output that will replace the file when finished; throws
// ToolError naming the path when it cannot be created, or when it is one of
// the run's inputs.
common::OutputFile createOutput(const CommandContext& context, const std::string& path);
// The same for a text file (listings, batch files).
common::OutputFile createTextOutput(const CommandContext& context, const std::string& path);
// Puts the file in place; throws ToolError naming the path when a write
// failed (nothing then changes).
void finishOutput(common::OutputFile& file);
// Creates, writes and finishes in one go.
void writeOutput(const CommandContext& context, const std::string& path, std::span<const std::uint8_t> bytes);

// The name when it can stand in an output file name; throws ToolError naming
// it otherwise.
std::string checkedFileName(std::string name);

}  // namespace toolkit
