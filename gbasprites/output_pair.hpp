#pragma once
// sprbuild's outputs: each pair is put in place together, and never over
// one of the run's inputs.

#include <string>

#include "common/file_io.hpp"

namespace gbasprites {

// Starts the output at `path`; throws "Can't create file", or the refusal
// when `path` is the run's input `input`.
void createOutput(common::OutputFile& file, const std::string& path, const std::string& input);
// Throws the refusal when the output at `path` would replace `input`.
void refuseReplacing(const std::string& path, const std::string& input);
// Puts both in place once both are complete; throws "Can't write file"
// naming the one that failed, and then neither replaces anything.
void finishBoth(common::OutputFile& first, common::OutputFile& second);

}  // namespace gbasprites
