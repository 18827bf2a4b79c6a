#pragma once
// sprbuild: derives the sprite tables from a WAD (-s) or turns a raw image
// into a sprite pair (-i), writing beside the program.

#include <ostream>
#include <string>
#include <vector>

namespace gbasprites {

// args[0] is the program's own path; returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out);

}  // namespace gbasprites
