#pragma once
// The words that ask a program for its usage text instead of a run.

#include <string>
#include <string_view>
#include <vector>

namespace common {

// True when the only word after the program's name is -h, -help, --help or
// /?. With any other words these are ordinary words (a file may be named -h).
inline bool isHelpRequest(const std::vector<std::string>& args) {
    if (args.size() != 2) return false;
    const std::string_view word = args[1];
    return word == "-h" || word == "-help" || word == "--help" || word == "/?";
}

}  // namespace common
