#pragma once
// ROSTEK's whole behaviour: the command line, the files, the messages and
// the exit status.

#include <ostream>
#include <string>
#include <vector>

namespace gbadump {

// args[0] is the program's own path; the WAD, the option and the map number follow.
int run(const std::vector<std::string>& args, std::ostream& out);

}  // namespace gbadump
