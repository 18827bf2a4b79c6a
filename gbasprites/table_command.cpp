// sprbuild -s: SPRDEF and SPRTABLE from a WAD's directory and a sprite list.
#include <algorithm>

#include "common/file_io.hpp"
#include "common/native_file.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbasprites/commands.hpp"
#include "gbasprites/messages.hpp"
#include "gbasprites/output_pair.hpp"
#include "gbasprites/sprite_list.hpp"
#include "gbasprites/sprite_tables.hpp"
#include "gbawad/gba_iwad.hpp"

namespace gbasprites {

namespace {

using common::ToolError;

// Reads the whole WAD, checks its identification before parsing the directory, and returns the
// entry names in directory order.
std::vector<Name> directoryNames(const std::string& wadPath) {
    const auto file = common::readFile(wadPath);
    if (!file) throw ToolError(common::format(msg::kCannotRead, wadPath.c_str()));
    common::wad::Identification id{};
    // A file too short to hold an identification counts as not a WAD.
    if (file->size() < id.size()) throw ToolError(msg::kNotAWad);
    std::copy_n(file->begin(), id.size(), id.begin());
    if (!gbawad::isWadIdentification(id)) throw ToolError(msg::kNotAWad);

    const auto read = gbawad::readGbaIwad(*file);
    if (!read.iwad) throw ToolError(msg::kDamagedDirectory);
    std::vector<Name> names;
    names.reserve(read.iwad->entries.size());
    for (const auto& entry : read.iwad->entries) names.push_back(entry.name);
    return names;
}

// Measures SPRDEF without writing it, stopping as soon as it would pass
// what SPRTABLE's offsets can reach.
class SprdefMeasure : public TableOutput {
public:
    void inspecting(const Name&) override {}
    // At 44 bytes a frame, 48,806,446 frames reach 2,147,483,624 bytes and pass; the next frame
    // would make 2,147,483,668 bytes and throws.
    void frame(const FrameRecord&) override {
        size_ += kFrameRecordSize;
        if (size_ > kMaxSprdefSize) throw ToolError(msg::kSprdefTooLarge);
    }
    void sprite(const SpriteTableRecord&) override {}

private:
    std::uint64_t size_ = 0;
};

// Writes each record as soon as the derivation gives it.
class TableFiles : public TableOutput {
public:
    // Both outputs are created here, and each is refused if it is the WAD itself.
    TableFiles(const std::string& programDir, const std::string& wadPath, std::ostream& out) : out_(out) {
        createOutput(sprdef_, common::format(msg::kSprdefPath, programDir.c_str()), wadPath);
        createOutput(sprtable_, common::format(msg::kSprtablePath, programDir.c_str()), wadPath);
    }
    // The list file is checked on its own, after the outputs exist, because it is read after they
    // are created.
    void refuseReplacing(const std::string& input) const {
        gbasprites::refuseReplacing(sprdef_.path(), input);
        gbasprites::refuseReplacing(sprtable_.path(), input);
    }

    void inspecting(const Name& picture) override {
        out_ << common::format(msg::kInspecting, nameText(picture).c_str());
    }
    void frame(const FrameRecord& frame) override { write(sprdef_, encodeFrameRecord(frame)); }
    void sprite(const SpriteTableRecord& sprite) override { write(sprtable_, encodeSpriteTableRecord(sprite)); }

    void finish() { finishBoth(sprdef_, sprtable_); }

private:
    static void write(common::OutputFile& file, std::span<const std::uint8_t> bytes) {
        // A failed write ends the run and names the file; finish is then never reached.
        if (!file.write(bytes)) throw ToolError(common::format(msg::kCannotWrite, file.path().c_str()));
    }

    std::ostream& out_;
    common::OutputFile sprdef_;
    common::OutputFile sprtable_;
};

}  // namespace

int buildSpriteTables(const std::vector<std::string>& args, const std::string& programDir, std::ostream& out) {
    // args[1] is the WAD and args[3] is the sprite list; without a list, the message names
    // SPRLIST.lmp in the program directory rather than any argument.
    if (args.size() < 4)
        throw ToolError(common::format(msg::kNotFound, common::format(msg::kSpriteListPath, programDir.c_str()).c_str()));
    // The WAD is read and checked before any output is created.
    const std::vector<Name> directory = directoryNames(args[1]);

    TableFiles files(programDir, args[1], out);
    const auto listFile = common::readFile(args[3]);
    if (!listFile) throw ToolError(common::format(msg::kCannotRead, args[3].c_str()));
    files.refuseReplacing(args[3]);
    const std::vector<SpriteName> list = readSpriteList(*listFile);

    SprdefMeasure measure;
    // The first pass only measures, so a SPRDEF too large for SPRTABLE ends the run before any
    // record is written; its result is dropped because the second pass, over the same names,
    // reaches the same invalid picture.
    deriveSpriteTables(directory, list, measure);
    // Until both are complete, the previous tables stay as they were.
    if (const auto invalid = deriveSpriteTables(directory, list, files)) {
        // The records written so far stay unfinished, because finish is skipped.
        out << common::format(msg::kInvalidSprite, nameText(*invalid).c_str());
        return 1;
    }
    files.finish();
    out << common::format(msg::kWrittenTables, programDir.c_str());
    // Success returns status 1, just as the invalid-sprite path does.
    return 1;
}

}  // namespace gbasprites
