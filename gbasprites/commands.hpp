#pragma once
// The two commands of sprbuild. Both end by returning the exit status or by
// throwing a ToolError; outputs go to the program directory.

#include <ostream>
#include <string>
#include <vector>

namespace gbasprites {

inline constexpr const char* kTablesOption = "-s";
inline constexpr const char* kImageOption = "-i";

int buildSpriteTables(const std::vector<std::string>& args, const std::string& programDir, std::ostream& out);
int buildSpritePair(const std::vector<std::string>& args, const std::string& programDir, std::ostream& out);

}  // namespace gbasprites
