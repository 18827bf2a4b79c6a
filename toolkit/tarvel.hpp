#pragma once
// Tarvel's whole behaviour: the command line, the mode, the directory, the
// command, the messages and the exit status.

#include <ostream>
#include <string>
#include <vector>

namespace toolkit {

// args[0] is the program's own path; the words follow it.
int run(const std::vector<std::string>& args, std::ostream& out);

}  // namespace toolkit
