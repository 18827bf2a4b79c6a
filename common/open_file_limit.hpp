#pragma once
// How many files this process may hold open at once.

#include <cstddef>

namespace common {

// Raises the process's own limit as far as the system lets it (at most
// 65,536) and returns the limit then in force; 0 when it cannot be learned.
std::size_t raiseOpenFileLimit();

}  // namespace common
