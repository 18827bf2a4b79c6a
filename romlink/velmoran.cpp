#include "romlink/velmoran.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#include "common/byte_buffer.hpp"
#include "common/file_io.hpp"
#include "common/help_request.hpp"
#include "common/native_file.hpp"
#include "common/paths.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "common/wad_format.hpp"
#include "romlink/messages.hpp"
#include "romlink/rom_linker.hpp"

namespace romlink {

namespace {

namespace fs = std::filesystem;
namespace wad = common::wad;

// Inputs pass to the output through one buffer of this size.
constexpr std::size_t kPieceSize = 256 << 10;

common::ToolError cannot(const char* pattern, const std::string& path) {
    return common::ToolError(common::format(pattern, path.c_str()));
}

// An input file read at chosen offsets. One that is also the output is
// read whole before the output replaces it.
class Input {
public:
    Input(const std::string& path, const std::string& outPath) : path_(path) {
        if (!file_.open(path)) throw cannot(msg::kCannotOpen, path);
        std::error_code ec;
        if (fs::equivalent(common::nativePath(path), common::nativePath(outPath), ec) && !ec) {
            whole_ = common::readFile(path);
            if (!whole_ || whole_->size() != file_.size()) throw cannot(msg::kCannotRead, path);
        }
    }

    std::uint64_t size() const { return file_.size(); }

    void readAt(std::uint64_t pos, std::span<std::uint8_t> into) {
        if (!common::fits(size(), pos, into.size())) throw cannot(msg::kCannotRead, path_);
        if (whole_) {
            std::copy_n(whole_->begin() + static_cast<std::ptrdiff_t>(pos), into.size(), into.begin());
            return;
        }
        if (!file_.readAt(pos, into)) throw cannot(msg::kCannotRead, path_);
    }

    // Bytes [from, to) with the overlays in place, to the output.
    bool copyTo(common::OutputFile& output, std::uint64_t from, std::uint64_t to, const std::vector<Overlay>& overlays) {
        std::vector<std::uint8_t> piece(static_cast<std::size_t>(std::min<std::uint64_t>(kPieceSize, to - from)));
        for (std::uint64_t at = from; at < to; at += piece.size()) {
            piece.resize(static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), to - at)));
            readAt(at, piece);
            applyOverlays(piece, at, overlays);
            if (!output.write(piece)) return false;
        }
        return true;
    }

private:
    std::string path_;
    common::InputFile file_;
    std::optional<std::vector<std::uint8_t>> whole_;
};

// The IWAD's header and directory, each read at its own offset into a
// buffer of the file's size, so the shared reader finds them where they
// stand. The lump data between them is not read here: it passes straight
// to the output. Bytes that are not read are never looked at.
struct IwadFrame {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::span<const std::uint8_t> file;
};

IwadFrame readIwadFrame(Input& input, const std::string& path) {
    const std::uint64_t size = input.size();
    IwadFrame frame{std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]), {}};
    if (!frame.bytes) throw cannot(msg::kCannotRead, path);  // too large to hold
    const std::span<std::uint8_t> all(frame.bytes.get(), static_cast<std::size_t>(size));
    frame.file = all;
    const std::size_t headerSize = static_cast<std::size_t>(std::min<std::uint64_t>(size, wad::kHeaderSize));
    input.readAt(0, all.first(headerSize));
    if (const auto header = wad::readHeader(common::ByteReader(all.first(headerSize), common::ByteOrder::Little), 0)) {
        const std::uint64_t start = static_cast<std::uint64_t>(header->directoryOffset);
        const std::uint64_t length = static_cast<std::uint64_t>(header->lumpCount) * wad::kEntrySize;
        if (header->directoryOffset >= 0 && header->lumpCount >= 0 && common::fits(size, start, length))
            input.readAt(start, all.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
    }
    return frame;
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
    if (rom.size() < kMinimumRomSize) throw cannot(msg::kRomTooShort, args[1]);
    Input iwad(args[2], outPath);
    const LinkPlan plan = planLink(rom.size(), readIwadFrame(iwad, args[2]).file, args[2]);

    std::vector<Overlay> iwadChanges;
    if (plan.spriteTable) {
        Overlay table{plan.spriteTable->position, std::vector<std::uint8_t>(static_cast<std::size_t>(plan.spriteTable->size))};
        iwad.readAt(table.offset, table.bytes);
        rebaseSpriteTable(table.bytes, plan.spriteTable->frameRecordsAddress);
        iwadChanges.push_back(std::move(table));
    }

    common::OutputFile output;
    if (!output.create(outPath)) throw cannot(msg::kCannotCreate, outPath);
    if (plan.spriteTableNotFirst) out << msg::kSpriteTableNotFirst;
    const bool written = rom.copyTo(output, 0, rom.size(), plan.romSlots) && output.write(plan.header) &&
                         iwad.copyTo(output, wad::kHeaderSize, plan.dataEnd, iwadChanges) && output.write(plan.directory) &&
                         output.finish();
    if (!written) throw cannot(msg::kCannotCreate, outPath);
    return 1;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out) {
    if (common::isHelpRequest(args)) {
        out << msg::kHelp;
        return 0;
    }
    return common::runReportingErrors(out, [&] { return link(args, out); });
}

}  // namespace romlink
