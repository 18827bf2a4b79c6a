#include "gbawad/braskolt.hpp"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

#include "common/file_io.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbawad/allocator.hpp"
#include "gbawad/gba_iwad.hpp"
#include "gbawad/linked_output.hpp"
#include "gbawad/lump_file.hpp"
#include "gbawad/lump_list.hpp"
#include "gbawad/lump_naming.hpp"
#include "gbawad/messages.hpp"

namespace braskolt {

namespace {

namespace wad = common::wad;
using common::ToolError;
using gbawad::kRecordSize;

ToolError errorAbout(const char* pattern, const std::string& path) {
    return ToolError(common::format(pattern, path.c_str()));
}

// The lump list, read once; a file that cannot be opened or read is an empty list.
class LumpList {
public:
    explicit LumpList(const std::string& path) : bytes_(common::readFile(path).value_or(std::vector<std::uint8_t>{})) {}

    std::size_t count() const { return gbawad::builderRecordCount(bytes_.size()); }
    gbawad::Record record(std::size_t i) const { return gbawad::Record(bytes_.data() + i * kRecordSize, kRecordSize); }

private:
    std::vector<std::uint8_t> bytes_;
};

// The directory's block from MakeAlloc, filled with zero bytes so that every
// slot starts empty.
Block emptyDirectory(std::size_t count) {
    const std::size_t size = count * wad::kEntrySize;
    Block block = MakeAlloc(size);
    if (size > 0) std::memset(block.data(), 0, size);
    return block;
}

// First pass: measures each lump file, places it in the directory and names
// it. Returns the measured lengths, which the second pass holds the files to.
std::vector<std::optional<std::uint64_t>> measureLumps(const LumpList& list, gbawad::DirectoryLayout& layout,
                                                       std::ostream& out) {
    static const wad::Name kSpriteStart = wad::nameFromText(gbawad::kSpriteStart);
    static const wad::Name kSpriteEnd = wad::nameFromText(gbawad::kSpriteEnd);
    std::vector<std::optional<std::uint64_t>> lengths(list.count());
    bool inSpriteSection = false;
    for (std::size_t i = 0; i < list.count(); ++i) {
        const auto record = list.record(i);
        if (gbawad::isBlankRecord(record)) continue;
        const std::string path = gbawad::pathFromRecord(record);
        const auto length = measureLumpFile(path);
        if (!length) throw errorAbout(msg::kErrorOpening, path);
        const wad::Name name = lumpName(path, inSpriteSection);
        if (!layout.place(i, name, *length)) throw errorAbout(msg::kTooLarge, path);
        out << common::format(msg::kSaving, nameText(name).c_str());
        lengths[i] = length;
        // The entry is judged before its own name moves the flag: S_START
        // stands outside the section, S_END inside it.
        if (name == kSpriteStart) inSpriteSection = true;
        if (name == kSpriteEnd) inSpriteSection = false;
    }
    return lengths;
}

// Second pass: each lump's bytes and its 0xDD fill, in list order.
void copyLumps(const LumpList& list, const std::vector<std::optional<std::uint64_t>>& lengths, LinkedOutput& output) {
    for (std::size_t i = 0; i < list.count(); ++i) {
        if (!lengths[i]) continue;
        const std::string path = gbawad::pathFromRecord(list.record(i));
        const auto length = static_cast<std::size_t>(*lengths[i]);
        const auto padded = static_cast<std::size_t>(gbawad::paddedLength(length));
        const auto room = output.reserve(padded);
        switch (readLumpFile(path, room.first(length))) {
            case LumpRead::Done: break;
            case LumpRead::CannotOpen: throw errorAbout(msg::kErrorOpening, path);
            case LumpRead::LengthChanged: throw errorAbout(msg::kChangedWhileLinking, path);
            case LumpRead::Failed: throw errorAbout(msg::kErrorReading, path);
        }
        std::fill(room.begin() + static_cast<std::ptrdiff_t>(length), room.end(), gbawad::kFillByte);
        output.commit(padded);
    }
}

int link(const std::vector<std::string>& args, std::ostream& out) {
    const std::string programDirectory = common::programDirectory(args.empty() ? std::string() : args[0]);
    for (const char* line : msg::kBanner) out << line;
    if (args.size() < 2) {
        for (const char* line : msg::kUsage) out << line;
        return 1;
    }

    LinkedOutput output(common::format(msg::kOutputPath, programDirectory.c_str()));
    const std::string& listPath = args[1];
    std::optional<LumpList> list;
    Block directory;
    std::optional<gbawad::DirectoryLayout> layout;
    std::vector<std::optional<std::uint64_t>> lengths;
    try {
        // Up to the end of the first pass nothing is written: a run that stops
        // here leaves the empty output file.
        list.emplace(listPath);
        if (list->count() > gbawad::kMaxOffset) throw errorAbout(msg::kTooManyLumps, listPath);
        directory = emptyDirectory(list->count());
        layout.emplace(std::span(directory.data(), list->count() * wad::kEntrySize));
        lengths = measureLumps(*list, *layout, out);
    } catch (...) {
        output.keep();
        throw;
    }

    // The header reaches the file before any lump is read again, so a list
    // that names this very output sees its length change and is refused.
    output.append(layout->header());
    output.flush();
    copyLumps(*list, lengths, output);
    layout->nameClosingSlot();
    output.append(layout->bytes());
    output.finish();
    M_Clear(directory, list->count() * wad::kEntrySize, true);

    out << common::format(msg::kLinking, output.path().c_str());
    out << common::format(msg::kLumpsSaved, static_cast<int>(list->count()));
    return 1;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out) {
    try {
        return link(args, out);
    } catch (const ToolError& error) {
        out << error.what();
        return error.status();
    } catch (const std::bad_alloc&) {
        out << msg::kFailedAllocation;
        return 1;
    }
}

}  // namespace braskolt
