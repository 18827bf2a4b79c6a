/*
 * Identifies a file from its bytes by probing for a WAD at fixed places and byte orders, then
 * classifying what it finds by its lump names and sizes. readWadAt is the one gate: it reads a
 * directory at a base offset, checks the identification and that the lumps lie inside the file,
 * and yields a WadView of display names. identifyFile tries the Nintendo 64 magic first, then the
 * Jaguar and GBA cartridge offsets as big-endian IWADs, then a bare WAD at byte 0, little-endian
 * before big-endian. The bare WAD's view goes to littleEndianKind or bigEndianKind, and summarize
 * and romFacts turn views into the facts that printing and openingCommand use.
 */
#include "toolkit/file_identify.hpp"

#include <algorithm>
#include <array>

#include "common/byte_buffer.hpp"
#include "common/lump_names.hpp"
#include "common/wad_directory.hpp"
#include "common/wad_format.hpp"
#include "toolkit/modes.hpp"
#include "toolkit/n64_rom_facts.hpp"
#include "toolkit/n64_rom_image.hpp"

namespace toolkit {

namespace {

namespace wad = common::wad;
using common::ByteOrder;

// One directory entry as the classifiers need it. readWadAt rejects negative positions and sizes
// before building any.
struct Lump {
    std::int32_t position;
    std::int32_t size;
    bool compressed;
    std::string name;  // display name
};

// A WAD found somewhere in the file, its directory checked.
struct WadView {
    std::uint64_t base = 0;
    std::uint64_t length = 0;  // from its header to the end of its farthest part
    std::vector<Lump> lumps;

    // Searches from the last entry back, so when a name repeats, the last entry's index is
    // returned; -1 when the name is absent.
    int find(std::string_view name) const {
        for (std::size_t i = lumps.size(); i-- > 0;)
            if (lumps[i].name == name) return static_cast<int>(i);
        return -1;
    }
    bool has(std::string_view name) const { return find(name) >= 0; }
    bool anyCompressed() const {
        return std::any_of(lumps.begin(), lumps.end(), [](const Lump& l) { return l.compressed; });
    }
};

// Which identifications a WAD may carry where it is looked for: cartridge
// images hold an IWAD; a bare file may be either; the Nintendo 64 game takes
// its IWAD's in any case.
enum class Identification { Iwad, IwadOrPwad, AnyCase };

// Compares the identification bytes against a wanted one. With anyCase, lower-case letters read
// from the file are folded up first, so "iwad" or "Pwad" pass under AnyCase.
bool identificationFits(const wad::Identification& id, Identification rule) {
    auto same = [&](const wad::Identification& want, bool anyCase) {
        return std::equal(want.begin(), want.end(), id.begin(), [&](std::uint8_t w, std::uint8_t g) {
            return w == (anyCase && g >= 'a' && g <= 'z' ? g - 'a' + 'A' : g);
        });
    };
    switch (rule) {
        case Identification::Iwad: return same(wad::kIwad, false);
        case Identification::IwadOrPwad: return same(wad::kIwad, false) || same(wad::kPwad, false);
        case Identification::AnyCase: return same(wad::kIwad, true) || same(wad::kPwad, true);
    }
    return false;
}

std::optional<WadView> readWadAt(std::span<const std::uint8_t> file, std::uint64_t base, ByteOrder order,
                                 Identification rule) {
    // The header must fit at base before the subspan is taken, so a cartridge offset past the end
    // of a short file fails here.
    if (!common::fits(file.size(), base, wad::kHeaderSize)) return std::nullopt;
    const auto whole = file.subspan(static_cast<std::size_t>(base));
    // The directory is read from everything at base onward, so its offsets count from base.
    const auto read = wad::readDirectory(whole, order);
    if (!read.directory) return std::nullopt;
    const wad::Header& header = read.directory->header;
    if (!identificationFits(header.identification, rule)) return std::nullopt;
    // A directory inside the header is no directory of a real WAD.
    if (header.directoryOffset < static_cast<std::int32_t>(wad::kHeaderSize)) return std::nullopt;

    const common::ByteReader in(whole, order);
    WadView view;
    view.base = base;
    // The length starts at the directory's end. Plain lumps lying beyond that push it further;
    // compressed ones cannot, since their stored length is unknown.
    view.length = static_cast<std::uint64_t>(header.directoryOffset) + read.directory->entries.size() * wad::kEntrySize;
    view.lumps.reserve(read.directory->entries.size());
    for (const wad::Entry& entry : read.directory->entries) {
        // A single negative field rejects the whole WAD, not just the entry.
        if (entry.position < 0 || entry.size < 0) return std::nullopt;
        const auto pos = static_cast<std::size_t>(entry.position);
        const bool compressed = (entry.name[0] & wad::kCompressedFlag) != 0;
        // A compressed lump's size is its expansion's: only its start is known.
        if (compressed ? pos > whole.size() : !in.has(pos, static_cast<std::size_t>(entry.size))) return std::nullopt;
        if (!compressed) view.length = std::max<std::uint64_t>(view.length, pos + static_cast<std::size_t>(entry.size));
        view.lumps.push_back({entry.position, entry.size, compressed, common::displayName(entry.name.data())});
    }
    return view;
}

// Accepts exactly MAPnn (five characters) or ExMy (four), with digits only, so MAP1 or E1M10 are
// not levels here.
bool isMapName(std::string_view name) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.size() == 5 && name.substr(0, 3) == "MAP") return digit(name[3]) && digit(name[4]);
    return name.size() == 4 && name[0] == 'E' && name[2] == 'M' && digit(name[1]) && digit(name[3]);
}

// Level markers are collected in directory order, and a repeated marker is listed each time.
WadSummary summarize(const WadView& view) {
    WadSummary summary;
    summary.lumps = static_cast<std::int32_t>(view.lumps.size());
    for (const Lump& lump : view.lumps) {
        if (lump.compressed) ++summary.compressed;
        if (isMapName(lump.name)) summary.maps.push_back(lump.name);
    }
    return summary;
}

// The lump `offset` entries after the level marker at `marker`, if it is
// there and is named `name`.
const Lump* mapLump(const WadView& view, std::size_t marker, std::size_t offset, std::string_view name) {
    const std::size_t i = marker + offset;
    return i < view.lumps.size() && view.lumps[i].name == name ? &view.lumps[i] : nullptr;
}

// Levels whose eleventh lump after the marker is LEAFS; `playstation` is
// set when their records have the PlayStation's sizes.
struct LevelShape {
    bool leafs = false;
    bool playstation = false;
};

// A level counts only when LEAFS sits eleven entries after its marker. One level is enough to set
// playstation: VERTEXES must split into 8-byte records and SECTORS into 28-byte ones but not
// 26-byte ones. A SECTORS size of 364 (13×28 and 14×26) therefore settles nothing.
LevelShape levelShape(const WadView& view) {
    LevelShape shape;
    for (std::size_t i = 0; i < view.lumps.size(); ++i) {
        if (!isMapName(view.lumps[i].name) || !mapLump(view, i, 11, "LEAFS")) continue;
        shape.leafs = true;
        const Lump* vertexes = mapLump(view, i, 4, "VERTEXES");
        const Lump* sectors = mapLump(view, i, 8, "SECTORS");
        if (vertexes && sectors && vertexes->size % 8 == 0 && sectors->size % 28 == 0 && sectors->size % 26 != 0)
            shape.playstation = true;
    }
    return shape;
}

// Looks for an eight-character name ending in DATA whose first four characters begin the previous
// entry's name, such as ABCDDATA right after ABCDA1.
bool hasSpriteDataLumps(const WadView& view) {
    for (std::size_t i = 1; i < view.lumps.size(); ++i) {
        const std::string& name = view.lumps[i].name;
        if (name.size() == 8 && name.ends_with("DATA") && view.lumps[i - 1].name.starts_with(name.substr(0, 4)))
            return true;
    }
    return false;
}

// A "." or CRYPAL lump decides Jaguar before any GBA sign is looked at; with none of the signs,
// big-endian defaults to Jaguar.
FileKind bigEndianKind(const WadView& view) {
    if (view.has(".") || view.has("CRYPAL")) return FileKind::JaguarWad;
    if (view.has("SPRTABLE") || view.has("SPRDEF") || hasSpriteDataLumps(view)) return FileKind::GbaWad;
    return FileKind::JaguarWad;
}

// The order settles overlaps. A compressed WAD with S_START or T_START and no PLAYPAL is taken as
// Nintendo 64 before the later compressed-means-GBA test can claim it. A PLAYPAL of 10240 bytes
// means PlayStation, while 7680 (15×512 and 10×768) falls through to the level test.
FileKind littleEndianKind(const WadView& view) {
    const int playpal = view.find("PLAYPAL");
    if (playpal < 0 && view.anyCompressed() && (view.has("S_START") || view.has("T_START")))
        return FileKind::Nintendo64Wad;
    if (view.has("SPRTABLE") || view.has("SPRDEF")) return FileKind::GbaWad;
    if (playpal >= 0) {
        const std::int32_t size = view.lumps[static_cast<std::size_t>(playpal)].size;
        if (size > 0 && size % 512 == 0 && size % 768 != 0) return FileKind::PlayStationWad;
    }
    const LevelShape levels = levelShape(view);
    if (levels.playstation) return FileKind::PlayStationWad;
    if (view.anyCompressed() || levels.leafs) return FileKind::GbaWad;
    return FileKind::PcWad;
}

// Used only for cartridge images; wadOffset is the WAD's base inside the image.
FileFacts romFacts(FileKind kind, const WadView& view) {
    FileFacts facts;
    facts.kind = kind;
    facts.wadOffset = view.base;
    facts.wadLength = view.length;
    facts.wad = summarize(view);
    return facts;
}

}  // namespace

std::string_view kindWord(FileKind kind) {
    switch (kind) {
        case FileKind::Nintendo64Rom: return "nintendo64-rom";
        case FileKind::JaguarRom: return "jaguar-rom";
        case FileKind::GbaRom: return "gba-rom";
        case FileKind::JaguarWad: return "jaguar-wad";
        case FileKind::GbaWad: return "gba-wad";
        case FileKind::PlayStationWad: return "playstation-wad";
        case FileKind::Nintendo64Wad: return "nintendo64-wad";
        case FileKind::PcWad: return "pc-wad";
        case FileKind::Unknown: break;
    }
    return "unknown";
}

// Reads at offset 0, little-endian, under the any-case rule; it summarizes without deciding a
// kind.
std::optional<WadSummary> summarizeWad(std::span<const std::uint8_t> wadBytes) {
    const auto view = readWadAt(wadBytes, 0, ByteOrder::Little, Identification::AnyCase);
    if (!view) return std::nullopt;
    return summarize(*view);
}

FileFacts identifyFile(const std::string& path, std::span<const std::uint8_t> file) {
    // Only the first four bytes (fewer for a tiny file) go to the magic test; a ROM's facts then
    // come from the path, not from these bytes.
    if (n64::romOrderOf(file.first(std::min<std::size_t>(file.size(), 4)))) return n64RomFacts(path);
    // Jaguar is tried before GBA, so a file whose bytes pass at both offsets is reported as a
    // Jaguar ROM.
    if (auto view = readWadAt(file, traitsOf(Mode::Jaguar).baseOffset, ByteOrder::Big, Identification::Iwad))
        return romFacts(FileKind::JaguarRom, *view);
    if (auto view = readWadAt(file, traitsOf(Mode::Gba).baseOffset, ByteOrder::Big, Identification::Iwad))
        return romFacts(FileKind::GbaRom, *view);

    FileFacts facts;
    // A directory valid in both orders is classified as little-endian. For bare WADs, wadOffset
    // and wadLength stay empty.
    if (auto view = readWadAt(file, 0, ByteOrder::Little, Identification::IwadOrPwad)) {
        facts.kind = littleEndianKind(*view);
        facts.wad = summarize(*view);
    } else if ((view = readWadAt(file, 0, ByteOrder::Big, Identification::IwadOrPwad))) {
        facts.kind = bigEndianKind(*view);
        // Marks the GBA WAD as big-endian so openingCommand picks the cartridge-format command
        // rather than the little-endian one.
        facts.bigEndianGbaWad = facts.kind == FileKind::GbaWad;
        facts.wad = summarize(*view);
    }
    return facts;
}

// PcWad and Unknown give nothing; the caller prints its own text for them.
std::optional<std::string> openingCommand(const FileFacts& facts, std::string_view path) {
    const std::string file(path);
    switch (facts.kind) {
        case FileKind::Nintendo64Rom: return "Tarvel -doom64rom " + file;
        case FileKind::JaguarRom:
        case FileKind::JaguarWad: return "Tarvel " + file + " -dumplump NAME";
        case FileKind::GbaRom: return "Tarvel -gbawadformat " + file + " -dumplump NAME";
        case FileKind::PlayStationWad: return "Tarvel -psxwadformat " + file + " -dumplump NAME";
        case FileKind::Nintendo64Wad: return "Tarvel -n64wadformat " + file + " -dumplump NAME";
        case FileKind::GbaWad:
            if (facts.bigEndianGbaWad) return "Tarvel -gbawadformat " + file + " -dumplump NAME";
            return "ROSTEK " + file + " -dumpgbasprites";
        case FileKind::PcWad:
        case FileKind::Unknown: break;
    }
    return std::nullopt;
}

}  // namespace toolkit
