#pragma once
// The one exception the tools use: a failure that ends the run. It carries
// the exact text to print (line end included) and the exit status; the
// program's run() prints it and returns the status.

#include <exception>
#include <new>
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

inline constexpr const char* kNotEnoughMemory = "Error: Not enough memory\n";
inline constexpr const char* kUnexpectedFailure = "Error: Unexpected failure: ";
inline constexpr const char* kUnknownFailure = "Error: Unexpected failure\n";

// The text of an unexpected exception as one line: control bytes, line
// ends included, become blanks.
std::string oneLine(const char* text);

// Runs a program's body. Every failure ends it with one line and status 1
// (a ToolError: its own line and status): running short of memory prints
// `outOfMemoryLine`, any other exception its own text.
template <class Body>
int runReportingErrors(std::ostream& out, Body&& body, const char* outOfMemoryLine = kNotEnoughMemory) {
    try {
        return body();
    } catch (const ToolError& error) {
        out << error.what();
        return error.status();
    } catch (const std::bad_alloc&) {
        out << outOfMemoryLine;
    } catch (const std::length_error&) {  // a size no container can hold
        out << outOfMemoryLine;
    } catch (const std::exception& error) {
        out << kUnexpectedFailure << oneLine(error.what()) << '\n';
    } catch (...) {
        out << kUnknownFailure;
    }
    return 1;
}

}  // namespace common
