#pragma once
// The one exception the tools use: a failure that ends the run. It carries
// the exact text to print (line end included) and the exit status; the
// program's run() prints it and returns the status.

#include <ostream>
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

// Runs a program's body; a ToolError ends it with its line printed and its
// status returned.
template <class Body>
int runReportingErrors(std::ostream& out, Body&& body) {
    try {
        return body();
    } catch (const ToolError& error) {
        out << error.what();
        return error.status();
    }
}

}  // namespace common
