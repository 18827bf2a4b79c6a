#pragma once
// -info FILE: what a console file is, as key: value lines.

#include <ostream>
#include <string>

namespace toolkit {

inline constexpr const char* kInfoOption = "-info";

// Prints the file's facts and returns the exit status: 0 when the file was
// read, whatever it turned out to be.
int printFileInfo(const std::string& path, std::ostream& out);

}  // namespace toolkit
