#pragma once
// What -info says of a Nintendo 64 ROM image: its build, its byte order and
// the IWAD it holds.

#include <string>

#include "toolkit/file_identify.hpp"

namespace toolkit {

// The facts of the image at `path`, known to start with one of the dump
// orders' marks. Its build is "unknown" and its WAD unknown too when no IWAD
// is identified or found in it.
FileFacts n64RomFacts(const std::string& path);

}  // namespace toolkit
