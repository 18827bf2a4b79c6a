#pragma once
// Lump names: the display form, the two kinds of lookup the tools use, and
// the check that keeps a lump name from steering an output file elsewhere.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/wad_format.hpp"

namespace common {

// The 8 name bytes up to the first zero, the compression flag cleared and
// a-z upper-cased; no other byte changes.
std::string displayName(const std::uint8_t* name);

// The toolkit's key: at most 8 characters of the text, zero-filled, a-z
// upper-cased. A first byte with bit 7 set stays as it is.
wad::Name foldedKey(std::string_view text);

// Equality of two names as C strings of at most 8 characters: the comparison
// stops at the first zero byte.
bool namesEqualUpToNul(const std::uint8_t* a, const std::uint8_t* b);

// Toolkit lookup: the key compared exactly with the stored names, from the
// last entry down, so the highest index wins. -1 when none matches.
template <class NameAt>
int findLastFolded(std::string_view text, std::size_t count, NameAt nameAt) {
    const wad::Name key = foldedKey(text);
    for (std::size_t i = count; i-- > 0;) {
        const std::uint8_t* name = nameAt(i);
        bool same = true;
        for (std::size_t j = 0; j < wad::kNameSize && same; ++j) same = name[j] == key[j];
        if (same) return static_cast<int>(i);
    }
    return -1;
}

// Lookup of the GBA tools: no case folding, comparison stops at a zero byte,
// the first matching entry wins. -1 when none matches.
template <class NameAt>
int findFirstExact(std::string_view text, std::size_t count, NameAt nameAt) {
    const wad::Name key = wad::nameFromText(text);
    for (std::size_t i = 0; i < count; ++i)
        if (namesEqualUpToNul(nameAt(i), key.data())) return static_cast<int>(i);
    return -1;
}

// False for a name that would leave the output folder when used as a file
// name: one holding '/', '\' or a control byte, or one that is "." or "..".
// On Windows also a name that Windows keeps for itself or cannot hold (see
// isWindowsReservedName), which would reach a device or a hidden stream, or
// lose its last character, instead of naming a file in the folder.
bool isSafeFileName(std::string_view name);

// A device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case,
// with or without an extension), a name holding one of < > : " | ? *, or one
// ending in a dot or a blank.
bool isWindowsReservedName(std::string_view name);

// The name with control bytes written as \xNN, for one-line messages.
std::string printableName(std::string_view name);

}  // namespace common
