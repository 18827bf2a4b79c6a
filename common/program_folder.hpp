#pragma once
// The folder of the running program as the operating system reports it.

#include <string>

namespace common {

// UTF-8, without a separator at the end; "." when the system does not say.
std::string executableFolder();

}  // namespace common
