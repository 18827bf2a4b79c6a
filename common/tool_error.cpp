/*
 * Copies the text with every control byte and DEL replaced by a blank; a null pointer gives an
 * empty string.
 */
#include "common/tool_error.hpp"

namespace common {

std::string oneLine(const char* text) {
    std::string line(text ? text : "");
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return line;
}

}  // namespace common
