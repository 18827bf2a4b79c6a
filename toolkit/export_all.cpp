/*
 * Exports every lump of the loaded directory into a folder, in this order: each lump's expanded
 * bytes go to lumps/, pictures drawn from those same bytes go to pictures/, levels go to maps/,
 * and index.txt gets one tab-separated line per lump, then failure and note lines. One Export
 * object carries the context, the folder, a record and an expanded buffer for each lump index, and
 * the failures and notes. The order is required, since pictures and Nintendo 64 maps read the
 * buffers that exportLumps fills. A failure does not stop the run; once the index is written, any
 * failure makes the command throw with the count of distinct names that failed.
 */
#include "toolkit/export_all.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "common/native_file.hpp"
#include "common/terminal.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "toolkit/command_output.hpp"
#include "toolkit/map_convert.hpp"
#include "toolkit/messages.hpp"
#include "toolkit/pictures/picture_export.hpp"

namespace toolkit {

namespace {

namespace fs = std::filesystem;
using common::ToolError;

// One lump's line of the index.
struct LumpRecord {
    // The index prints only the part after the first '_', for example "AUX" from "0000_AUX".
    std::string stem;  // NNNN_NAME
    std::uint64_t storedSize = 0;
    // The size the directory gives, stored as is; it can be negative.
    std::int64_t expandedSize = 0;
    std::string codec;
    std::vector<std::string> files;  // relative to FOLDER
};

// Something that could not be exported: what it was and why.
struct Failure {
    std::string what;  // "lump", "picture" or "map"
    std::string name;
    std::string why;
};

struct Export {
    CommandContext& context;
    std::string folder;  // as given, or with a name joined by within()
    std::vector<LumpRecord> records;
    std::vector<Failure> failures;
    std::vector<std::string> notes;
    // One slot per lump index. It stays empty when loadLump threw, and later steps treat that as a
    // lump already listed as failed.
    std::vector<std::optional<std::vector<std::uint8_t>>> expanded;
};

// A ToolError's line as the reason an index gives: without "Error: " and
// the line end.
std::string reasonOf(const ToolError& error) {
    std::string why = error.what();
    // 7 is the length of "Error: ".
    if (why.starts_with("Error: ")) why.erase(0, 7);
    while (!why.empty() && (why.back() == '\n' || why.back() == '\r')) why.pop_back();
    return why;
}

// A name inside the folder, joined by '/' unless the folder already ends
// in a separator; Windows takes '/' as well, so messages read the same.
std::string within(const std::string& folder, std::string_view name) {
    const bool endsInSeparator = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
    // For example, within("out", "lumps") gives "out/lumps", within("out/", "x") gives "out/x",
    // and an empty folder gives just "x".
    return folder + (folder.empty() || endsInSeparator ? "" : "/") + std::string(name);
}

std::string makeFolder(const std::string& path) {
    std::error_code ec;
    const fs::path native = common::nativePath(path);
    // An existing folder is reused. create_directory makes only the last level, so the parent must
    // already exist; the error_code form reports failure through the result instead of throwing.
    if (!fs::is_directory(native, ec) && !fs::create_directory(native, ec))
        throw ToolError(common::format(msg::kCannotCreateFolder, path.c_str()));
    return path;
}

void writeFile(Export& job, const std::string& relative, std::span<const std::uint8_t> bytes) {
    writeOutput(job.context, within(job.folder, relative), bytes);
}

const char* codecWord(LumpCodec codec) {
    switch (codec) {
        case LumpCodec::Lzss: return "lzss";
        case LumpCodec::Nintendo64: return "n64";
        case LumpCodec::None: break;
    }
    return "none";
}

// A compressed lump's stream is stored up to the next lump that starts after
// it, or the directory; a plain one takes its size.
std::vector<std::uint64_t> storedSizes(const LumpDirectory& directory) {
    const int count = directory.lumpCount();
    // The bytes from the WAD's base to the end of the file. The min keeps this at 0 when the base
    // lies past the end, instead of wrapping around.
    const std::uint64_t fileEnd = directory.file().size() - std::min<std::uint64_t>(directory.file().size(), directory.baseOffset());
    std::vector<std::uint64_t> starts;
    for (int i = 0; i < count; ++i)
        if (directory.position(i) >= 0) starts.push_back(static_cast<std::uint64_t>(directory.position(i)));
    // The directory offset and the file end close off the stream of the last compressed lumps.
    if (directory.directoryOffset() >= 0) starts.push_back(static_cast<std::uint64_t>(directory.directoryOffset()));
    starts.push_back(fileEnd);
    std::sort(starts.begin(), starts.end());

    std::vector<std::uint64_t> sizes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::int32_t position = directory.position(i);
        const std::int32_t size = directory.size(i);
        if (position < 0 || size < 0) continue;
        const auto start = static_cast<std::uint64_t>(position);
        if (!directory.isCompressed(i)) {
            sizes[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(size);
            continue;
        }
        // upper_bound finds the first start strictly after this one, so the lump's own start, and
        // any lump sharing it, is skipped. For example, a compressed lump at 12 with the next
        // start at 52 gives 40. The result is capped at fileEnd, but never below the start.
        const auto next = std::upper_bound(starts.begin(), starts.end(), start);
        const std::uint64_t end = next == starts.end() ? start : std::min(*next, std::max(start, fileEnd));
        sizes[static_cast<std::size_t>(i)] = end - start;
    }
    return sizes;
}

void exportLumps(Export& job) {
    const LumpDirectory& directory = job.context.directory;
    const int count = directory.lumpCount();
    // Progress is shown only when writing to the real standard output and that output is a
    // terminal, so captured output gets no progress counter.
    const bool showProgress = &job.context.out == &std::cout && common::isTerminal(stdout);
    const auto stored = storedSizes(directory);
    job.context.out << common::format(msg::kExportingLumps, count, within(job.folder, "lumps").c_str());
    for (int i = 0; i < count; ++i) {
        LumpRecord& record = job.records[static_cast<std::size_t>(i)];
        // The stem is set before loading so a failure can be named by it.
        record.stem = pictures::lumpFileStem(i, directory.rawName(i));
        record.storedSize = stored[static_cast<std::size_t>(i)];
        record.expandedSize = directory.size(i);
        record.codec = codecWord(directory.codec(i));
        auto& data = job.expanded[static_cast<std::size_t>(i)];
        try {
            // A ToolError leaves the slot empty and records the failure, so no file is written for
            // that lump.
            data = directory.loadLump(i);
        } catch (const ToolError& error) {
            job.failures.push_back({"lump", record.stem, reasonOf(error)});
        }
        if (data) {
            const std::string file = "lumps/" + record.stem + ".lmp";
            writeFile(job, file, *data);
            record.files.push_back(file);
        }
        // Flushed so the counter appears while the export is still running.
        if (showProgress) job.context.out << common::format(msg::kLumpProgress, i + 1, count) << std::flush;
    }
    if (showProgress) job.context.out << '\n';
}

// Writes each picture as it is drawn and keeps what the index needs.
class PictureFiles : public pictures::PictureSink {
public:
    explicit PictureFiles(Export& job) : job_(job) {}

    void exported(pictures::ExportedPicture picture) override {
        const std::string file = "pictures/" + picture.fileName;
        writeFile(job_, file, picture.png);
        // The picture's file is listed on the line of the lump it was drawn from.
        job_.records[static_cast<std::size_t>(picture.index)].files.push_back(file);
    }
    void failed(pictures::FailedPicture failure) override {
        job_.failures.push_back({"picture", job_.records[static_cast<std::size_t>(failure.index)].stem, failure.why});
    }
    void note(std::string text) override { job_.notes.push_back(std::move(text)); }

private:
    Export& job_;
};

void exportPictures(Export& job) {
    job.context.out << common::format(msg::kExportingPictures, within(job.folder, "pictures").c_str());
    // Pictures are drawn from the lumps as exported; one that could not be
    // expanded is already listed, and is named as the reason.
    const pictures::LumpLoader load = [&job](int index) -> pictures::LumpBytes {
        const auto& data = job.expanded[static_cast<std::size_t>(index)];
        if (data) return *data;
        return pictures::Failure{"its lump " + job.records[static_cast<std::size_t>(index)].stem + " could not be expanded"};
    };
    PictureFiles files(job);
    pictures::renderPictures(job.context.mode, job.context.directory, load, files);
}

// Level markers by name, each once, as -dumpmap finds them (the last entry
// of a name); Nintendo 64 levels are single lumps named like markers.
std::vector<int> mapEntries(const LumpDirectory& directory) {
    std::set<std::string> seen;
    std::vector<int> entries;
    // Scans backward, so the first entry seen of a name is its last entry. The list is reversed
    // afterwards to restore directory order.
    for (int i = directory.lumpCount(); i-- > 0;) {
        const std::string name = directory.displayName(i);
        // Exactly "MAP" and two digits, such as MAP01; MAP1 and MAP01X are skipped.
        const bool isMap = name.size() == 5 && name.starts_with("MAP") && std::isdigit(static_cast<unsigned char>(name[3])) &&
                           std::isdigit(static_cast<unsigned char>(name[4]));
        if (isMap && seen.insert(name).second) entries.push_back(i);
    }
    std::reverse(entries.begin(), entries.end());
    return entries;
}

void exportMaps(Export& job) {
    const LumpDirectory& directory = job.context.directory;
    const Mode mode = job.context.mode;
    job.context.out << common::format(msg::kExportingMaps, within(job.folder, "maps").c_str());
    for (const int marker : mapEntries(directory)) {
        LumpRecord& record = job.records[static_cast<std::size_t>(marker)];
        const std::string name = directory.displayName(marker);
        // A Nintendo 64 level is written as NAME.wad; other modes take their name from
        // mapFileName.
        const std::string file = "maps/" + (mode == Mode::Nintendo64 ? name + ".wad" : mapFileName(mode, name));
        if (mode == Mode::Nintendo64) {
            // The level is the lump itself, expanded: a WAD of its own.
            const auto& level = job.expanded[static_cast<std::size_t>(marker)];
            if (!level) continue;  // already listed as a failed lump
            writeFile(job, file, *level);
            record.files.push_back(file);
            continue;
        }
        try {
            const auto pwad = convertMap(directory, mode, marker, false);
            writeFile(job, file, pwad);
            record.files.push_back(file);
        } catch (const ToolError& error) {
            job.failures.push_back({"map", record.stem, reasonOf(error)});
        }
    }
}

void writeIndex(Export& job) {
    const std::string path = within(job.folder, "index.txt");
    job.context.out << common::format(msg::kWritingIndex, path.c_str());
    std::string text = "index\tname\tstored\texpanded\tcodec\tfiles\n";
    for (std::size_t i = 0; i < job.records.size(); ++i) {
        const LumpRecord& record = job.records[i];
        std::string files;
        for (const std::string& file : record.files) files += (files.empty() ? "" : " ") + file;
        // Fields are the lump index, the name, the stored size, the expanded size, the codec and
        // the files separated by spaces, or "-" when the lump produced no file.
        text += common::format("%zu\t%s\t%llu\t%lld\t%s\t%s\n", i, record.stem.substr(record.stem.find('_') + 1).c_str(),
                               static_cast<unsigned long long>(record.storedSize),
                               static_cast<long long>(record.expandedSize), record.codec.c_str(),
                               files.empty() ? "-" : files.c_str());
    }
    for (const Failure& failure : job.failures)
        text += "failed\t" + failure.what + "\t" + failure.name + "\t" + failure.why + "\n";
    for (const std::string& note : job.notes) text += "note\t" + note + "\n";

    // Written as a text file, so its line ends follow the system.
    common::OutputFile index = createTextOutput(job.context, path);
    index.write(text);
    finishOutput(index);
}

}  // namespace

void exportAll(CommandContext& context) {
    const std::string* folder = context.operand(0);
    if (!folder) throw ToolError(msg::kEnterFolderName);
    Export job{context, makeFolder(*folder), {}, {}, {}, {}};
    makeFolder(within(job.folder, "lumps"));
    makeFolder(within(job.folder, "pictures"));
    makeFolder(within(job.folder, "maps"));
    const auto count = static_cast<std::size_t>(context.directory.lumpCount());
    job.records.resize(count);
    job.expanded.resize(count);

    exportLumps(job);
    exportPictures(job);
    exportMaps(job);
    writeIndex(job);

    // A set, so a lump that failed as a lump, a picture and a map is still counted once.
    std::set<std::string> failedLumps;
    for (const Failure& failure : job.failures) failedLumps.insert(failure.name);
    if (!failedLumps.empty())
        throw ToolError(common::format(msg::kExportFailures, static_cast<int>(failedLumps.size()),
                                       within(job.folder, "index.txt").c_str()));
    // Reached only when nothing failed.
    context.out << msg::kDone;
}

}  // namespace toolkit
