/*
 * Converts between the lump list file and its contents. The editor side encodes items into fixed
 * 256-byte blank-filled records, adds a closing record of blanks, and decodes a file back into
 * items. The builder side turns one record into a lump file path.
 */
#include "gbawad/lump_list.hpp"

#include <algorithm>

namespace gbawad {

namespace {
std::string withoutBlankFill(std::span<const std::uint8_t> record) {
    std::size_t end = record.size();
    while (end > 0 && record[end - 1] == kBlank) --end;
    return std::string(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(end));
}

void appendRecord(std::vector<std::uint8_t>& out, const std::string& text) {
    // Text longer than 256 bytes is cut; shorter text is filled out with blanks.
    const std::size_t n = std::min(text.size(), kRecordSize);
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    out.insert(out.end(), kRecordSize - n, kBlank);
}
}  // namespace

std::vector<std::uint8_t> encodeLumpList(std::span<const std::string> items) {
    std::vector<std::uint8_t> out;
    out.reserve((items.size() + 1) * kRecordSize);
    for (const auto& item : items) appendRecord(out, item);
    // Empty text becomes the closing record of 256 blanks.
    appendRecord(out, {});
    return out;
}

std::string pathFromRecord(Record record) {
    // A path cannot hold a zero byte: the text ends there, so the file opened
    // and the name printed are the same.
    const auto text = std::span<const std::uint8_t>(record.begin(), std::find(record.begin(), record.end(), 0));
    const auto dot = std::find(text.begin(), text.end(), '.');
    if (dot != text.end()) {
        const auto blank = std::find(dot + 1, text.end(), kBlank);
        // For example, "a.b/c d.lmp" gives "a.b/c", because the search starts at the first '.'
        // wherever it is. "x.lmp   " gives "x.lmp".
        if (blank != text.end()) return std::string(text.begin(), blank);
    }
    return withoutBlankFill(text);
}

std::vector<std::string> decodeForEditor(std::span<const std::uint8_t> file) {
    const std::size_t whole = file.size() / kRecordSize;
    const std::size_t rest = file.size() % kRecordSize;
    // Nearest whole number, an exact half going to the even neighbour.
    std::size_t count = whole;
    // For example, 640 bytes is 2 whole records plus 128, an exact half: 2 is even, so the count
    // stays 2. 896 bytes is 3 plus 128, and 3 is odd, so the count becomes 4. Any remainder over
    // 128 always rounds up.
    if (rest > kRecordSize / 2 || (rest == kRecordSize / 2 && whole % 2 == 1)) ++count;

    std::vector<std::string> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t start = i * kRecordSize;
        // A last record cut short by the end of the file is shorter here, which trims to the same
        // text as blank filling would.
        const std::size_t n = std::min(kRecordSize, file.size() - start);
        items.push_back(withoutBlankFill(file.subspan(start, n)));
    }
    // Only one trailing empty item is dropped; an empty file gives no items.
    if (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

}  // namespace gbawad
