/*
 * Tests runReportingErrors, which turns whatever its callable throws into one output line and an
 * exit status, and the printf-style common::format.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/text_format.hpp"
#include "common/tool_error.hpp"

namespace {

struct Outcome {
    std::string out;
    int status;
};

// Wraps a body returning nothing in the int-returning callable runReportingErrors takes, with 0 as
// the status when nothing is thrown.
Outcome runThrowing(const std::function<void()>& body, const char* outOfMemoryLine = common::kNotEnoughMemory) {
    std::ostringstream out;
    const int status = common::runReportingErrors(
        out,
        [&] {
            body();
            return 0;
        },
        outOfMemoryLine);
    return {out.str(), status};
}

}  // namespace

// A ToolError keeps its own text and status; bad_alloc, and the length_error from reserving past
// max_size, print the out-of-memory line with status 1; other exceptions get status 1 with the
// newline and tab of what() turned into spaces.
TEST(RunReportingErrorsTest, EveryFailureEndsInOneLine) {
    const struct {
        const char* what;
        std::function<void()> body;
        const char* outOfMemoryLine;
        std::string out;
        int status;
    } cases[] = {
        {"nothing thrown", [] {}, common::kNotEnoughMemory, "", 0},
        {"the tools' own error keeps its status", [] { throw common::ToolError("Done\n", 3); },
         common::kNotEnoughMemory, "Done\n", 3},
        {"out of memory", [] { throw std::bad_alloc(); }, common::kNotEnoughMemory, "Error: Not enough memory\n", 1},
        {"out of memory, the program's own line", [] { throw std::bad_alloc(); }, "MakeAlloc: Failed allocation\n",
         "MakeAlloc: Failed allocation\n", 1},
        {"a size no container holds", [] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); },
         common::kNotEnoughMemory, "Error: Not enough memory\n", 1},
        {"another standard exception, on one line", [] { throw std::out_of_range("bad\nindex\t7"); },
         common::kNotEnoughMemory, "Error: Unexpected failure: bad index 7\n", 1},
        {"anything else", [] { throw 42; }, common::kNotEnoughMemory, "Error: Unexpected failure\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case passes its own out-of-memory line, so both the default and a program's own
        // line are checked.
        const Outcome outcome = runThrowing(c.body, c.outOfMemoryLine);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.status, c.status);
    }
}

TEST(FormatTest, CheckedPatternsFormatAsPrintfDoes) {
    EXPECT_EQ(common::format("%s/%s.lmp", "dir", "TROOA1"), "dir/TROOA1.lmp");
    // %02d pads 7 to 07, and %% prints one percent sign.
    EXPECT_EQ(common::format("MAP%02d %c %X %%", 7, 'x', 255u), "MAP07 x FF %");
    EXPECT_EQ(common::format("%zu %lld %llu %.3s|%-4d|", std::size_t{12}, -5LL, 6ULL, "abcdef", 3),
              "12 -5 6 abc|3   |");
    // A * width comes from the arguments: width 4 pads 9 with three spaces.
    EXPECT_EQ(common::format("%*d", 4, 9), "   9");
}
