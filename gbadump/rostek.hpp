#pragma once
// ROSTEK's whole behaviour: the command line, the files, the messages and
// the exit status.

#include <ostream>
#include <string>
#include <vector>

namespace gbadump {

// args[0] is the program's own path; the WAD, the option and the map number follow.
int run(const std::vector<std::string>& args, std::ostream& out);

// A number as the command line gives it: leading blanks, an optional sign,
// digits; reading stops at any other character, no digits gives 0. Values
// beyond the range of int are held at its ends.
int parseDecimal(const std::string& text);

}  // namespace gbadump
