/*
 * Runs the linker program: checks the command line, opens the ROM image and the IWAD, plans the
 * link with planLink and writes GBADOOM.GBA in the program's own folder. link runs under
 * runReportingErrors, so each refusal is a thrown ToolError whose one line reaches out. The output
 * is streamed in order: the ROM with its pointer slots, the cartridge header, IWAD bytes 12 up to
 * dataEnd with the rebased sprite table laid over them, then the big-endian directory. Inputs pass
 * through one piece buffer; apart from the header and directory, only the sprite table is read
 * ahead into memory.
 */
#include "romlink/velmoran.hpp"

#include <algorithm>
#include <optional>

#include "common/byte_buffer.hpp"
#include "common/file_io.hpp"
#include "common/help_request.hpp"
#include "common/native_file.hpp"
#include "common/paths.hpp"
#include "common/same_file.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/wad_directory.hpp"
#include "common/wad_format.hpp"
#include "gbawad/gba_iwad.hpp"
#include "romlink/messages.hpp"
#include "romlink/rom_linker.hpp"

namespace romlink {

namespace {

namespace wad = common::wad;

// The cartridge address space of the GBA: no image may pass it.
constexpr std::uint64_t kLargestImage = 32 << 20;

// Inputs pass to the output through one buffer of this size.
constexpr std::size_t kPieceSize = 256 << 10;

// Wraps a message pattern taking one path into the ToolError that link throws.
common::ToolError cannot(common::Pattern<const char*> pattern, const std::string& path) {
    return common::ToolError(common::format(pattern, path.c_str()));
}

// An input file read at chosen offsets; it may not be the output.
class Input {
public:
    // Opening comes first; a missing output counts as another file, so a first run passes the
    // same-file check.
    Input(const std::string& path, const std::string& outPath) : path_(path) {
        if (!file_.open(path)) throw cannot(msg::kCannotOpen, path);
        if (common::isSameFile(path, outPath)) throw cannot(msg::kOutputIsInput, outPath);
    }

    std::uint64_t size() const { return file_.size(); }

    void readAt(std::uint64_t pos, std::span<std::uint8_t> into) {
        // Reads reaching past the file's end are refused before any read is made.
        if (!common::fits(size(), pos, into.size())) throw cannot(msg::kCannotRead, path_);
        if (!file_.readAt(pos, into)) throw cannot(msg::kCannotRead, path_);
    }

    // Bytes [from, to) with the overlays in place, to the output.
    bool copyTo(common::OutputFile& output, std::uint64_t from, std::uint64_t to, const std::vector<Overlay>& overlays) {
        // The buffer starts at the smaller of kPieceSize and the range and shrinks only for the
        // last piece: bytes 12 to 300000 go as 262144 bytes at 12, then 37844 at 262156. Overlays
        // are placed by offset in this input, not in the output.
        std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::min<std::uint64_t>(kPieceSize, to - from)));
        for (std::uint64_t at = from; at < to; at += piece.size()) {
            piece.resize(static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), to - at)));
            readAt(at, piece);
            applyOverlays(piece, at, overlays);
            // A failed write stops the copy at once; link turns false into kCannotCreate.
            if (!output.write(piece)) return false;
        }
        return true;
    }

private:
    std::string path_;
    common::InputFile file_;
};

// The IWAD's header and directory. The lump data between them is not read
// here: it passes straight to the output.
gbawad::IwadReadResult readIwadDirectory(Input& input, const std::string& path) {
    // A failed read throws rather than returning false, so readDirectory only ever sees success.
    const auto readAt = [&input](std::uint64_t pos, std::span<std::uint8_t> into) {
        input.readAt(pos, into);
        return true;
    };
    auto read = gbawad::gbaIwadOf(wad::readDirectory(input.size(), readAt, common::ByteOrder::Little));
    // Other errors stay in the result for planLink, which refuses a result without an IWAD.
    if (read.error == gbawad::IwadReadError::Unreadable) throw cannot(msg::kCannotRead, path);  // too large to hold
    return read;
}

int link(const std::vector<std::string>& args, std::ostream& out) {
    const std::string programDir = common::programDirectory(args.empty() ? std::string() : args[0]);
    if (args.size() < 2) {
        out << msg::kUsage << msg::kNoRom;
        return 1;
    }
    if (args.size() < 3) {
        out << msg::kNoIwad;
        return 1;
    }
    const std::string outPath = common::format("%s/GBADOOM.GBA", programDir.c_str());

    Input rom(args[1], outPath);
    // A shorter ROM could not hold the last LEAFS slot, so slot overlays would fall outside it.
    if (rom.size() < kMinimumRomSize) throw cannot(msg::kRomTooShort, args[1]);
    Input iwad(args[2], outPath);
    const LinkPlan plan = planLink(rom.size(), readIwadDirectory(iwad, args[2]), args[2]);

    // The IWAD takes dataEnd bytes (the 12-byte header plus lump data from byte 12) and then the
    // directory: a 16 MiB ROM, dataEnd 0x600000 and a 0x4000-byte directory make 0x1604000 bytes,
    // under the 32 MiB limit.
    const std::uint64_t imageSize = rom.size() + plan.dataEnd + plan.directory.size();
    if (imageSize > kLargestImage)
        throw common::ToolError(common::format(msg::kImageTooLarge, args[2].c_str(),
                                               static_cast<unsigned long long>(imageSize)));

    std::vector<Overlay> iwadChanges;
    if (plan.spriteTable) {
        // The table is read and rebased before any output exists, then laid over the IWAD copy at
        // its own IWAD position.
        Overlay table{plan.spriteTable->position, std::vector<std::uint8_t>(static_cast<std::size_t>(plan.spriteTable->size))};
        iwad.readAt(table.offset, table.bytes);
        rebaseSpriteTable(table.bytes, plan.spriteTable->frameRecordsAddress);
        iwadChanges.push_back(std::move(table));
    }

    common::OutputFile output;
    // The output is created only after every check has passed.
    if (!output.create(outPath)) throw cannot(msg::kCannotCreate, outPath);
    if (plan.spriteTableNotFirst) out << msg::kSpriteTableNotFirst;
    // The && chain stops at the first failed step, and finish runs only when every piece was
    // written.
    const bool written = rom.copyTo(output, 0, rom.size(), plan.romSlots) && output.write(plan.header) &&
                         iwad.copyTo(output, wad::kHeaderSize, plan.dataEnd, iwadChanges) && output.write(plan.directory) &&
                         output.finish();
    if (!written) throw cannot(msg::kCannotCreate, outPath);
    return 1;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out) {
    // A help word prints the help and exits 0 without linking.
    if (common::isHelpRequest(args)) {
        out << msg::kHelp;
        return 0;
    }
    return common::runReportingErrors(out, [&] { return link(args, out); });
}

}  // namespace romlink
