/*
 * Turns a lump's directory index and display name into an export file stem. The index prefix keeps
 * lumps that share a name apart, and the name's risky bytes become %XX escapes.
 */
#include "toolkit/export_names.hpp"

#include <cstdio>
#include <string_view>

#include "common/lump_names.hpp"

namespace toolkit {

namespace {
bool needsEscape(unsigned char c) {
    return c <= 0x20 || c >= 0x7F || std::string_view("%/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}
}  // namespace

std::string exportStem(int index, const std::uint8_t* storedName) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d_", index);
    std::string stem = number;
    for (unsigned char c : common::displayName(storedName)) {
        if (needsEscape(c)) {
            char escaped[4];
            // For example, index 7 and name A:B give 0007_A%3AB.
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            stem += escaped;
        } else {
            stem.push_back(static_cast<char>(c));
        }
    }
    return stem;
}

}  // namespace toolkit
