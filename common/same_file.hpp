#pragma once
// Whether two paths name one file, so that no output replaces one of the
// run's own inputs.

#include <string>

namespace common {

// True when both paths name the same existing file: the same path, or one
// file reached by two names (links, "." and ".." steps, and on systems whose
// names ignore case, names differing only in case). False when either is
// missing.
bool isSameFile(const std::string& a, const std::string& b);

}  // namespace common
