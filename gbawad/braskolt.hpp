#pragma once
// BRASKOLT's whole behaviour: the banner, the two passes over the lump list,
// the GBA IWAD written beside the program, the messages and the exit status.

#include <ostream>
#include <string>
#include <vector>

namespace braskolt {

// args[0] is the program's own path; args[1] the lump list file.
int run(const std::vector<std::string>& args, std::ostream& out);

}  // namespace braskolt
