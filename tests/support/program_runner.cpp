/*
 * Runs built programs for tests and reads what they leave. Each run happens in the given folder
 * with an empty standard input and standard output captured through a pipe, and reports the exit
 * status. On Windows the program starts through CreateProcessW with a command line rebuilt from
 * the arguments; elsewhere it is forked and exec'd. Both branches read the pipe to its end before
 * waiting. TempDir makes the folder a test works in and removes it afterwards, and the file
 * helpers read and write whole files and turn paths into UTF-8 text.
 */
#include "support/program_runner.hpp"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fixture {

namespace fs = std::filesystem;

namespace {
// Text as a program wrote it, with Windows' text-mode line ends "\r\n"
// turned back into '\n'; unchanged on other systems.
std::string withUnixLineEnds(const std::string& text) {
    // Off Windows the text passes through as written.
    if (!kWindows) return text;
    std::string out;
    // Only a '\r' directly followed by '\n' is dropped; a lone '\r' stays.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out.push_back(text[i]);
    return out;
}
}  // namespace

TempDir::TempDir() {
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Random names are tried until create_directory reports a new folder, so an existing
        // folder is never reused. After 100 failed tries it gives up.
        path_ = fs::temp_directory_path() / ("tools-test-" + std::to_string(seed()));
        if (fs::create_directory(path_)) return;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code swallows failures, so the destructor never throws.
    fs::remove_all(path_, ec);
}

std::string TempDir::operator/(const std::string& name) const {
    // The name goes through u8string so that it is read as UTF-8 on Windows too.
    return pathText(path_ / fs::path(std::u8string(name.begin(), name.end())));
}

std::vector<std::string> TempDir::filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(pathText(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

#ifdef _WIN32

namespace {

// One argument as the C runtime's command-line parser reads it back:
// quoted when it holds a blank or a quote, backslashes before a quote doubled.
std::wstring quoted(const std::wstring& arg) {
    // An empty argument is still quoted, as "", so it keeps its place.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are doubled only before a quote, plus one more to escape the quote itself:
        // the argument a"b becomes "a\"b".
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    // Trailing backslashes are doubled because the closing quote follows them.
    out.append(backslashes * 2, L'\\');
    out.push_back(L'"');
    return out;
}

std::wstring wide(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}


}  // namespace

RunResult runProgramAs(const std::string& program, const std::string& argv0, const std::vector<std::string>& args,
                       const fs::path& workDir) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw std::runtime_error("pipe failed");
    // The read end is not inherited, so the child holds only the write end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    // Standard input comes from NUL, so the program reads an empty input.
    HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);

    std::wstring commandLine = quoted(wide(argv0));
    for (const auto& arg : args) commandLine += L" " + quoted(wide(arg));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    const std::wstring folder = workDir.wstring();
    // A relative program path counts from the folder it runs in, as on Linux.
    const fs::path programFile = workDir / fs::path(wide(program));
    const BOOL started = CreateProcessW(programFile.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        folder.c_str(), &startup, &process);
    // The parent's write end is closed right after the start, so that ReadFile reaches the end of
    // the pipe once the child is gone.
    CloseHandle(writeEnd);
    if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
    RunResult result;
    if (!started) {
        CloseHandle(readEnd);
        // 127 marks a program that could not be started, matching the Linux branch's exit after a
        // failed execv.
        result.status = 127;
        return result;
    }
    // The pipe is read to its end before the wait, so a child with much output cannot block on a
    // full pipe.
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n > 0) result.raw.append(buffer, n);
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    result.status = GetExitCodeProcess(process.hProcess, &code) ? static_cast<int>(code) : -1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // raw keeps the bytes as read, and out gets '\n' line ends.
    result.out = withUnixLineEnds(result.raw);
    return result;
}

#else

RunResult runProgramAs(const std::string& program, const std::string& argv0, const std::vector<std::string>& args,
                       const fs::path& workDir) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // In the child, the pipe becomes standard output and both original pipe descriptors are
        // closed.
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        const int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, STDIN_FILENO);
        // 126 marks a working folder that could not be entered, and the later 127 a program execv
        // could not run.
        if (chdir(workDir.c_str()) != 0) _exit(126);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(argv0.c_str()));
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // With its own write end closed, the parent's read returns 0 once every copy of the write end
    // has closed.
    close(pipeFds[1]);
    RunResult result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal reports -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.raw = result.out;
    return result;
}

#endif

RunResult runProgramWithAddressSpaceLimit(const std::string& program, const std::vector<std::string>& args,
                                          const fs::path& workDir, unsigned long kibibytes) {
    // The shell receives the limit as $0 and the program with its arguments as $@. It sets ulimit
    // -v and then replaces itself with the program, so the limit applies to the program.
    std::vector<std::string> shellArgs{"-c", "ulimit -v \"$0\" && exec \"$@\"", std::to_string(kibibytes), program};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return runProgram("/bin/sh", shellArgs, workDir);
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args, const fs::path& workDir) {
    return runProgramAs(program, program, args, workDir);
}

std::string programFileName(const std::string& name) { return name + TOOLS_EXE_SUFFIX; }

std::string programPath(const std::string& name) { return std::string(TOOLS_BIN_DIR) + "/" + programFileName(name); }

Bytes readBytes(const fs::path& path) {
    // Opening at the end lets tellg give the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // One read of the measured size: byte by byte is slow in sanitizer builds
    // for the multi-megabyte outputs of the ROM tests.
    Bytes bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string pathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The separator matches the system's, so the text ends the way the folder path printed by a tool
// does.
std::string asProgramFolder(const fs::path& folder) { return pathText(folder) + (kWindows ? "\\" : "/"); }

std::string readText(const fs::path& path) {
    const Bytes bytes = readBytes(path);
    return withUnixLineEnds(std::string(bytes.begin(), bytes.end()));
}

}  // namespace fixture
