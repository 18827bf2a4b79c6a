// sprbuild -s: SPRDEF and SPRTABLE from a WAD's directory and a sprite list.
#include <algorithm>
#include <cstdio>

#include "common/file_io.hpp"
#include "common/native_file.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "gbasprites/commands.hpp"
#include "gbasprites/messages.hpp"
#include "gbasprites/sprite_list.hpp"
#include "gbasprites/sprite_tables.hpp"
#include "gbawad/gba_iwad.hpp"

namespace gbasprites {

namespace {

using common::ToolError;

std::vector<Name> directoryNames(const std::string& wadPath) {
    const auto file = common::readFile(wadPath);
    if (!file) throw ToolError(common::format(msg::kCannotRead, wadPath.c_str()));
    common::wad::Identification id{};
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

// Writes each record as soon as the derivation gives it.
class TableFiles : public TableOutput {
public:
    TableFiles(const std::string& programDir, std::ostream& out) : out_(out) {
        create(sprdef_, common::format(msg::kSprdefPath, programDir.c_str()));
        create(sprtable_, common::format(msg::kSprtablePath, programDir.c_str()));
    }

    void inspecting(const Name& picture) override {
        out_ << common::format(msg::kInspecting, nameText(picture).c_str());
    }
    void frame(const FrameRecord& frame) override { write(sprdef_, encodeFrameRecord(frame)); }
    void sprite(const SpriteTableRecord& sprite) override { write(sprtable_, encodeSpriteTableRecord(sprite)); }

    void finish() {
        if (!sprdef_.finish()) throw ToolError(common::format(msg::kCannotWrite, sprdef_.path().c_str()));
        if (!sprtable_.finish()) {
            common::removeFile(sprdef_.path());  // no table without the other
            throw ToolError(common::format(msg::kCannotWrite, sprtable_.path().c_str()));
        }
    }
    // The records written so far stay.
    void keep() {
        sprdef_.keep();
        sprtable_.keep();
    }

private:
    static void create(common::OutputFile& file, const std::string& path) {
        if (!file.create(path)) throw ToolError(common::format(msg::kCannotCreate, path.c_str()));
    }
    static void write(common::OutputFile& file, std::span<const std::uint8_t> bytes) {
        if (!file.write(bytes)) throw ToolError(common::format(msg::kCannotWrite, file.path().c_str()));
    }

    std::ostream& out_;
    common::OutputFile sprdef_;
    common::OutputFile sprtable_;
};

}  // namespace

int buildSpriteTables(const std::vector<std::string>& args, const std::string& programDir, std::ostream& out) {
    if (args.size() < 4)
        throw ToolError(common::format(msg::kNotFound, common::format(msg::kSpriteListPath, programDir.c_str()).c_str()));
    const std::vector<Name> directory = directoryNames(args[1]);

    TableFiles files(programDir, out);
    const auto listFile = common::readFile(args[3]);
    if (!listFile) throw ToolError(common::format(msg::kCannotRead, args[3].c_str()));
    const std::vector<SpriteName> list = readSpriteList(*listFile);

    if (const auto invalid = deriveSpriteTables(directory, list, files)) {
        files.keep();
        out << common::format(msg::kInvalidSprite, nameText(*invalid).c_str());
        return 1;
    }
    files.finish();
    out << common::format(msg::kWrittenTables, programDir.c_str());
    return 1;
}

}  // namespace gbasprites
