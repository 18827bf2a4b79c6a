#pragma once
// Cutting paths: where outputs go and what a lump file is called.

#include <string>
#include <string_view>

#include "common/wad_format.hpp"

namespace common {

// The toolkit's output prefix: the input path cut right after its last '\'
// or '/'. The first character is never looked at; a path with no separator
// further in is returned whole, so output names begin with the input's name.
std::string outputPrefix(std::string_view path);

// Where a GBA tool writes: argument 0 cut right after its last '\' or '/'
// (the separator stays). When argument 0 holds no separator, the folder of
// the running executable as the system reports it, so a program found on
// PATH still writes beside itself.
std::string programDirectory(std::string_view argv0);

// The text after the last '\' or '/', the whole path when it holds neither.
std::string_view baseName(std::string_view path);

// The lump name of a lump file: its base name up to the first '.', a-z
// upper-cased, at most 8 characters, zero-filled.
wad::Name lumpNameFromPath(std::string_view path);

}  // namespace common
