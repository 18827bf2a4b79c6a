/*
 * Turns eight-byte lump names into display text and keys, compares them, and vets names before
 * they become file names, escaping control characters for display.
 */
#include "common/lump_names.hpp"

#include <cstdio>

namespace common {

namespace {
std::uint8_t upper(std::uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 32) : c; }
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
}  // namespace

std::string displayName(const std::uint8_t* name) {
    std::string out;
    for (std::size_t i = 0; i < wad::kNameSize; ++i) {
        std::uint8_t c = name[i];
        // The first byte's kCompressedFlag bit is cleared before it is read, and ASCII letters are
        // upper-cased; reading stops at the first NUL.
        if (i == 0) c &= static_cast<std::uint8_t>(~wad::kCompressedFlag);
        if (c == 0) break;
        out.push_back(static_cast<char>(upper(c)));
    }
    return out;
}

wad::Name foldedKey(std::string_view text) {
    // Anything after a NUL in the text is dropped before the name is built, then the key is
    // upper-cased, so names that differ only in ASCII case give equal keys.
    wad::Name key = wad::nameFromText(text.substr(0, text.find('\0')));
    for (auto& c : key) c = upper(c);
    return key;
}

bool namesEqualUpToNul(const std::uint8_t* a, const std::uint8_t* b) {
    for (std::size_t i = 0; i < wad::kNameSize; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == 0) return true;
    }
    return true;
}

bool isWindowsReservedName(std::string_view name) {
    if (name.find_first_of("<>:\"|?*") != std::string_view::npos) return true;
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) return true;
    // A device name stays a device with any extension, and with blanks
    // before the extension.
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    // For "com1 .txt": the base "com1 " is trimmed to "com1" and upper-cased to "COM1", which
    // matches COM followed by a digit 1 to 9.
    std::string upperBase;
    for (unsigned char c : base) upperBase.push_back(static_cast<char>(upper(c)));
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (upperBase == device) return true;
    return upperBase.size() == 4 && (upperBase.starts_with("COM") || upperBase.starts_with("LPT")) &&
           upperBase[3] >= '1' && upperBase[3] <= '9';
}

bool isSafeFileName(std::string_view name) {
    if (name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || isControl(c)) return false;
#ifdef _WIN32
    if (isWindowsReservedName(name)) return false;
#endif
    return true;
}

std::string printableName(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if (isControl(c)) {
            char buf[5];
            // Five bytes hold the four characters of \xNN and the terminating NUL; 0x1B becomes
            // \x1B.
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

}  // namespace common
