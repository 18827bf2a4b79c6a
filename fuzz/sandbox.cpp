/*
 * Splits each fuzz input into choices, parts and rest, joins seeds in that same layout, and keeps
 * one temporary folder per process. InputParts eats its span from the front, so choice, part and
 * rest must be called in the order the input was joined, and each yields zero or empty once the
 * bytes run out. The Sandbox is built on first get, makes its run subfolder the working folder and
 * removes its root at exit; targets write into run, then finish checks that nothing else stands in
 * the root and empties run.
 */
#include "fuzz/sandbox.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {

namespace fs = std::filesystem;

std::uint8_t InputParts::choice() {
    if (data_.empty()) return 0;
    const std::uint8_t c = data_[0];
    data_ = data_.subspan(1);
    return c;
}

Bytes InputParts::part() {
    std::uint32_t length = 0;
    // A length cut short by the input's end keeps only the bytes read: input {5, 0} gives length 5
    // with nothing left, so the part is empty.
    for (int k = 0; k < 4 && !data_.empty(); ++k) {
        length |= static_cast<std::uint32_t>(data_[0]) << (8 * k);
        data_ = data_.subspan(1);
    }
    const std::size_t n = std::min<std::size_t>(length, data_.size());
    Bytes bytes(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(n));
    data_ = data_.subspan(n);
    return bytes;
}

Bytes InputParts::rest() {
    Bytes bytes(data_.begin(), data_.end());
    data_ = {};
    return bytes;
}

Bytes joinParts(std::span<const std::uint8_t> choices, const std::vector<Bytes>& parts, const Bytes& rest) {
    Bytes out(choices.begin(), choices.end());
    for (const Bytes& part : parts) {
        // Four length bytes, low byte first, matching what part reads.
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(part.size() >> (8 * k)));
        out.insert(out.end(), part.begin(), part.end());
    }
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

Sandbox& Sandbox::get() {
    static Sandbox sandbox;
    return sandbox;
}

Sandbox::Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "tools-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside pattern's own buffer, which is why pattern then serves as
    // the root.
    if (!::mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    run_ = root_ / "run";
    fs::create_directory(run_);
    if (::chdir(run_.c_str()) != 0) std::abort();
    // The handler reaches the folder through get, since a function passed to atexit can capture
    // nothing.
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(Sandbox::get().root_, ec);
    });
}

void Sandbox::write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    std::ofstream out(run_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Sandbox::makeFolder(const std::string& name) const { fs::create_directories(run_ / name); }

void Sandbox::finish() const {
    for (const auto& entry : fs::directory_iterator(root_)) {
        if (entry.path() != run_) {
            std::fprintf(stderr, "a file was written outside the run's folder: %s\n", entry.path().c_str());
            std::abort();
        }
    }
    // Back into the folder, should a run have left it.
    if (::chdir(run_.c_str()) != 0) std::abort();
    // Removing each entry rather than run_ itself keeps the run folder, which stays the working
    // folder.
    for (const auto& entry : fs::directory_iterator(run_)) fs::remove_all(entry.path());
}

}  // namespace fuzz
