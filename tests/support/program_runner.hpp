#pragma once
// Running a built program in a folder of its own and reading what it left.

#include <filesystem>
#include <string>
#include <vector>

#include "support/wad_builder.hpp"

namespace fixture {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // Names of the files in the folder, sorted.
    std::vector<std::string> files() const { return filesIn(path_); }
    static std::vector<std::string> filesIn(const std::filesystem::path& folder);

private:
    std::filesystem::path path_;
};

struct RunResult {
    std::string out;  // standard output, byte for byte
    int status = -1;  // exit status; -1 when the program did not exit normally
};

// Runs `program` with `args` in `workDir`; standard input is empty.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workDir);

// The same with the program's address space limited to `kibibytes` (the
// shell's ulimit -v; Linux), so that a large allocation fails in it. The
// sanitizers reserve far more than any such limit: skip under them.
RunResult runProgramWithAddressSpaceLimit(const std::string& program, const std::vector<std::string>& args,
                                          const std::filesystem::path& workDir, unsigned long kibibytes);

// The path of a built program by name.
std::string programPath(const std::string& name);

Bytes readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace fixture
