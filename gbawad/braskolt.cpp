#include "gbawad/braskolt.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/help_request.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbawad/allocator.hpp"
#include "gbawad/gba_iwad.hpp"
#include "gbawad/linked_output.hpp"
#include "gbawad/list_reader.hpp"
#include "gbawad/lump_file.hpp"
#include "gbawad/lump_list.hpp"
#include "gbawad/lump_naming.hpp"
#include "gbawad/messages.hpp"

namespace braskolt {

namespace {

namespace wad = common::wad;
using common::ToolError;

ToolError errorAbout(common::Pattern<const char*> pattern, const std::string& path) {
    return ToolError(common::format(pattern, path.c_str()));
}

// The directory's block from MakeAlloc, filled with zero bytes so that every
// slot starts empty.
Block emptyDirectory(std::size_t count) {
    const std::size_t size = count * wad::kEntrySize;
    Block block = MakeAlloc(size);
    if (size > 0) std::memset(block.data(), 0, size);
    return block;
}

// A lump file as the first pass found it: its path, its length, which the
// second pass holds the file to, and the file itself while enough of them
// may stay open.
struct MeasuredLump {
    std::string path;
    std::uint64_t length;
    LumpFile file;
};

// Refuses inputs that are the output file itself: only a file that was
// there before the run can be one.
class InputGuard {
public:
    explicit InputGuard(std::string outputPath)
        : outputPath_(std::move(outputPath)), output_(identityOf(outputPath_)) {}
    void refuse(const std::optional<FileIdentity>& input) const {
        if (output_ && input == output_) throw errorAbout(msg::kOutputIsInput, outputPath_);
    }

private:
    std::string outputPath_;
    std::optional<FileIdentity> output_;
};

// First pass: measures each listed lump file, places it in the directory
// and names it.
std::vector<MeasuredLump> measureLumps(ListReader& list, gbawad::DirectoryLayout& layout, const InputGuard& guard,
                                       std::ostream& out) {
    static const wad::Name kSpriteStart = wad::nameFromText(gbawad::kSpriteStart);
    static const wad::Name kSpriteEnd = wad::nameFromText(gbawad::kSpriteEnd);
    const std::size_t keepOpen = lumpFilesKeptOpen();
    std::vector<MeasuredLump> lumps;
    bool inSpriteSection = false;
    for (std::size_t i = 0; i < layout.count(); ++i) {
        const auto record = list.next();
        if (gbawad::isBlankRecord(record)) continue;
        std::string path = gbawad::pathFromRecord(record);
        LumpFile file(path);
        const auto measured = file.measure();
        if (!measured) throw errorAbout(msg::kErrorOpening, path);
        guard.refuse(measured->identity);
        const std::uint64_t length = measured->length;
        const wad::Name name = lumpName(path, inSpriteSection);
        if (!layout.place(i, name, length)) throw errorAbout(msg::kTooLarge, path);
        out << common::format(msg::kSaving, common::wad::nameText(name).c_str());
        if (lumps.size() >= keepOpen) file.close();
        lumps.push_back({std::move(path), length, std::move(file)});
        // The entry is judged before its own name moves the flag: S_START
        // stands outside the section, S_END inside it.
        if (name == kSpriteStart) inSpriteSection = true;
        if (name == kSpriteEnd) inSpriteSection = false;
    }
    return lumps;
}

// Second pass: each lump's bytes and its 0xDD fill, in list order.
void copyLumps(std::vector<MeasuredLump>& lumps, LinkedOutput& output) {
    for (MeasuredLump& lump : lumps) {
        if (!lump.file.isOpen()) {
            lump.file = LumpFile(lump.path);
            if (!lump.file.length()) throw errorAbout(msg::kErrorOpening, lump.path);
        }
        const auto length = static_cast<std::size_t>(lump.length);
        const auto padded = static_cast<std::size_t>(gbawad::paddedLength(length));
        const auto room = output.reserve(padded + 1);
        switch (lump.file.readWhole(room, length)) {
            case LumpRead::Done: break;
            case LumpRead::CannotOpen: throw errorAbout(msg::kErrorOpening, lump.path);
            case LumpRead::LengthChanged: throw errorAbout(msg::kChangedWhileLinking, lump.path);
            case LumpRead::Failed: throw errorAbout(msg::kErrorReading, lump.path);
        }
        lump.file.close();
        std::fill(room.begin() + static_cast<std::ptrdiff_t>(length), room.begin() + static_cast<std::ptrdiff_t>(padded),
                  gbawad::kFillByte);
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
    const InputGuard guard(output.path());
    const std::string& listPath = args[1];
    // The output replaces GBADOOM.WAD only once it is complete: a run that
    // stops before leaves the file that was there as it was.
    ListReader list(listPath);
    guard.refuse(identityOf(listPath));
    if (list.count() > gbawad::kMaxOffset) throw errorAbout(msg::kTooManyLumps, listPath);
    const auto count = static_cast<std::size_t>(list.count());
    Block directory = emptyDirectory(count);
    gbawad::DirectoryLayout layout(std::span(directory.data(), count * wad::kEntrySize));
    std::vector<MeasuredLump> lumps = measureLumps(list, layout, guard, out);

    output.append(layout.header());
    copyLumps(lumps, output);
    layout.nameClosingSlot();
    output.append(layout.bytes());
    output.finish();
    M_Clear(directory, count * wad::kEntrySize, true);

    out << common::format(msg::kLinking, output.path().c_str());
    out << common::format(msg::kLumpsSaved, static_cast<int>(count));
    return 1;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out) {
    if (common::isHelpRequest(args)) {
        out << msg::kHelp;
        return 0;
    }
    return common::runReportingErrors(out, [&] { return link(args, out); }, msg::kFailedAllocation);
}

}  // namespace braskolt
