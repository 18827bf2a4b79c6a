#pragma once
// What every fuzz target shares: the input cut into a few choice bytes and
// files, and a folder of its own that the run works in. The run's folder is
// the working folder and holds the program's own name, so every output a
// tool may write lands in it; after each input nothing may stand beside it
// (an output that escaped its folder), and it is emptied.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

using Bytes = std::vector<std::uint8_t>;

// The input as choice bytes, then length-prefixed parts (a 32-bit
// little-endian length, cut to what is left), then the rest.
class InputParts {
public:
    explicit InputParts(std::span<const std::uint8_t> data) : data_(data) {}
    std::uint8_t choice();
    Bytes part();
    Bytes rest();

private:
    std::span<const std::uint8_t> data_;
};

// Writes an input in that form: the seed generator's side.
Bytes joinParts(std::span<const std::uint8_t> choices, const std::vector<Bytes>& parts, const Bytes& rest);

class Sandbox {
public:
    // The one sandbox of this process, its folder the working folder.
    static Sandbox& get();

    // A file of the run's folder, by name.
    std::string path(const std::string& name) const { return (run_ / name).string(); }
    void write(const std::string& name, std::span<const std::uint8_t> bytes) const;
    void makeFolder(const std::string& name) const;
    // Ends the input: aborts when anything was written outside the run's
    // folder, then empties it.
    void finish() const;

private:
    Sandbox();
    std::filesystem::path root_;
    std::filesystem::path run_;
};

}  // namespace fuzz
