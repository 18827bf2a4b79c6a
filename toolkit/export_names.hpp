#pragma once
// The file names a whole-WAD export gives a lump: its directory index and
// its name, so that lumps sharing a name never meet and the files sort in
// directory order.

#include <cstdint>
#include <string>

namespace toolkit {

// "NNNN_NAME": the index in four digits or more, then the display name
// (compression flag cleared, a-z upper-cased) with every byte that could
// steer, hide or garble a file name written as %XX: control bytes, bytes from
// 0x80 up, blanks, '%' itself, and / \ : * ? " < > |.
std::string exportStem(int index, const std::uint8_t* storedName);

}  // namespace toolkit
