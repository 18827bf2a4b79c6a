#pragma once
// VELMORAN's whole behaviour: the command line, the files, the messages and
// the exit status.

#include <ostream>
#include <string>
#include <vector>

namespace romlink {

// args[0] is the program's own path; the ROM image and the IWAD follow.
int run(const std::vector<std::string>& args, std::ostream& out);

}  // namespace romlink
