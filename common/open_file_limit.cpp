#include "common/open_file_limit.hpp"

#ifndef _WIN32
#include <sys/resource.h>

#include <algorithm>
#endif

namespace common {

namespace {
constexpr std::size_t kMost = std::size_t{1} << 16;
}

#ifdef _WIN32

// Files opened through the system's own handles have no per-process limit
// below the handle table's millions.
std::size_t raiseOpenFileLimit() { return kMost; }

#else

std::size_t raiseOpenFileLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    const rlim_t wanted = std::min<rlim_t>(limit.rlim_max, kMost);
    if (limit.rlim_cur < wanted) {
        struct rlimit raised = limit;
        raised.rlim_cur = wanted;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return static_cast<std::size_t>(std::min<rlim_t>(limit.rlim_cur, kMost));
}

#endif

}  // namespace common
