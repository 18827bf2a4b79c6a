#pragma once
// Running a built program in a folder of its own and reading what it left.

#include <filesystem>
#include <string>
#include <vector>

#include "support/wad_builder.hpp"

namespace fixture {

#ifdef _WIN32
inline constexpr bool kWindows = true;
inline constexpr const char* kLineEnd = "\r\n";  // of text files and standard output
#else
inline constexpr bool kWindows = false;
inline constexpr const char* kLineEnd = "\n";
#endif

// Debian's freedoom2.wad; under wine the Linux file system is drive Z:.
inline constexpr const char* kFreedoomWad =
    kWindows ? "Z:/usr/share/games/doom/freedoom2.wad" : "/usr/share/games/doom/freedoom2.wad";

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of `name` (UTF-8) inside the folder, as UTF-8 text.
    std::string operator/(const std::string& name) const;
    // Names of the files in the folder, sorted.
    std::vector<std::string> files() const { return filesIn(path_); }
    static std::vector<std::string> filesIn(const std::filesystem::path& folder);

private:
    std::filesystem::path path_;
};

struct RunResult {
    // Standard output as the program wrote it: byte for byte on Linux; on
    // Windows with the text-mode line ends "\r\n" turned back into "\n".
    std::string out;
    int status = -1;  // exit status; -1 when the program did not exit normally
    std::string raw;  // standard output byte for byte, on every system (programs run, not in-process)
};

// Runs `program` with `args` in `workDir`; standard input is empty.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workDir);
// The same, with `argv0` as the program's argument 0 (a bare name, as a
// shell passes for a program it found on PATH).
RunResult runProgramAs(const std::string& program, const std::string& argv0, const std::vector<std::string>& args,
                       const std::filesystem::path& workDir);

// The same with the program's address space limited to `kibibytes` (the
// shell's ulimit -v; Linux), so that a large allocation fails in it. The
// sanitizers reserve far more than any such limit: skip under them.
RunResult runProgramWithAddressSpaceLimit(const std::string& program, const std::vector<std::string>& args,
                                          const std::filesystem::path& workDir, unsigned long kibibytes);

// The file name of a built program (Tarvel.exe on Windows).
std::string programFileName(const std::string& name);
// The path of a built program by name.
std::string programPath(const std::string& name);

Bytes readBytes(const std::filesystem::path& path);
// A text file as written, with the system's line ends turned back into '\n'.
std::string readText(const std::filesystem::path& path);
// A path as UTF-8 text, as the programs take it on the command line.
std::string pathText(const std::filesystem::path& path);
// The program folder a GBA tool prints when run by its path inside `folder`:
// that path up to and with the separator before the program's name.
std::string asProgramFolder(const std::filesystem::path& folder);
void writeBytes(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace fixture
