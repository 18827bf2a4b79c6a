#pragma once
// The one exception the tools use: a failure that ends the run. It carries
// the exact text to print (line end included) and the exit status; the
// program's run() prints it and returns the status.

#include <stdexcept>
#include <string>

namespace common {

class ToolError : public std::runtime_error {
public:
    explicit ToolError(std::string message, int status = 1)
        : std::runtime_error(std::move(message)), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

}  // namespace common
