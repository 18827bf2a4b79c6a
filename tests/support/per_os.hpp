#pragma once
// Tests that cannot run on Windows skip themselves there, saying why.

#include <gtest/gtest.h>

#ifdef _WIN32
#define SKIP_ON_WINDOWS(reason) GTEST_SKIP() << "needs " reason ", which Windows does not have"
#else
#define SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif

#include <filesystem>
#include <string>

namespace fixture {

// A path from UTF-8 text on every system (on Windows a narrow string would
// be read in the code page).
inline std::filesystem::path utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace fixture
