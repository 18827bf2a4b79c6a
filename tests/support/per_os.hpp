#pragma once
// Tests that cannot run on Windows skip themselves there, saying why.

#include <gtest/gtest.h>

#ifdef _WIN32
#define SKIP_ON_WINDOWS(reason) GTEST_SKIP() << "needs " reason ", which Windows does not have"
#else
#define SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif
