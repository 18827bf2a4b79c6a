#pragma once
// The program's arguments as UTF-8 text on every system. Windows hands a
// narrow argv in the code page, which loses characters outside it, so there
// the arguments are taken from the UTF-16 command line instead.

#include <string>
#include <vector>

namespace common {

std::vector<std::string> commandLine(int argc, char** argv);

}  // namespace common
