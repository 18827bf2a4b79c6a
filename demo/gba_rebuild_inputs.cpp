#include "gba_rebuild_inputs.hpp"

#include <fstream>
#include <optional>
#include <stdexcept>

#include "common/file_io.hpp"
#include "gbasprites/sprite_pair.hpp"
#include "gbasprites/sprite_tables.hpp"
#include "gbawad/gba_iwad.hpp"
#include "gbawad/lump_list.hpp"
#include "support/pc_patch_reader.hpp"
#include "support/wad_builder.hpp"

namespace demo {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kTransparent = 251;

// Sprite and frame order matters to the sprite tables: the pictures of one
// rotated frame follow each other, and the sprite after them starts with
// another frame letter.
const char* const kSpriteLumps[] = {"BAR1A0", "BAR1B0", "POSSA1", "POSSA2A8", "POSSA3A7", "POSSA4A6", "POSSA5"};
const char* const kSpriteNames[] = {"BAR1", "POSS"};
const char* const kLevel[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS", "SSECTORS", "NODES", "SECTORS", "REJECT", "BLOCKMAP"};

void write(const fs::path& path, const Bytes& bytes) {
    if (!common::writeFile(path.string(), bytes)) throw std::runtime_error("cannot write " + path.string());
}

struct Source {
    Bytes file;
    std::optional<gbawad::GbaIwad> wad;

    std::optional<Bytes> lump(std::string_view name) const {
        if (!wad) return std::nullopt;
        const int i = wad->findFirst(name);
        if (i < 0) return std::nullopt;
        const auto data = gbawad::lumpData(file, wad->entries[static_cast<std::size_t>(i)]);
        if (!data) return std::nullopt;
        return Bytes(data->begin(), data->end());
    }
};

Source openSource(const std::string& path) {
    Source source;
    if (auto bytes = common::readFile(path)) {
        source.file = std::move(*bytes);
        source.wad = gbawad::readGbaIwad(source.file).iwad;
    }
    return source;
}

struct Picture {
    int width = 0, height = 0, x = 0, y = 0;
    Bytes columns;  // column-major, kTransparent where nothing is drawn
};

// A PC patch turned into a raw column-major picture; nothing when it does
// not parse or is larger than a GBA sprite may be.
std::optional<Picture> fromPatch(const Bytes& patch) {
    const auto read = fixture::readPcPatch(patch, kTransparent);
    if (!read) return std::nullopt;
    const fixture::Picture& p = read->picture;
    if (p.width < 1 || p.width > 320 || p.height < 1 || p.height > 255) return std::nullopt;
    return Picture{p.width, p.height, p.left, p.top, fixture::columnMajor(p)};
}

// A stand-in picture: a filled diamond whose colour follows the frame.
Picture drawn(std::size_t index) {
    Picture pic{24, 32, 12, 32, Bytes(24 * 32, kTransparent)};
    for (int col = 0; col < pic.width; ++col)
        for (int row = 0; row < pic.height; ++row)
            if (std::abs(col - 12) + std::abs(row - 16) < 12)
                pic.columns[static_cast<std::size_t>(col) * pic.height + row] = static_cast<std::uint8_t>(16 * index + row % 8);
    return pic;
}

Bytes pattern(std::size_t size, std::uint8_t seed) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 13 + (i >> 5));
    return b;
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

// The sprite tables of a directory, as sprbuild -s derives them.
class Tables final : public gbasprites::TableOutput {
public:
    Bytes sprdef, sprtable;
    void inspecting(const gbasprites::Name&) override {}
    void frame(const gbasprites::FrameRecord& frame) override { append(sprdef, gbasprites::encodeFrameRecord(frame)); }
    void sprite(const gbasprites::SpriteTableRecord& sprite) override {
        append(sprtable, gbasprites::encodeSpriteTableRecord(sprite));
    }

private:
    template <class Record>
    static void append(Bytes& to, const Record& record) {
        to.insert(to.end(), record.begin(), record.end());
    }
};

// The game's own ROM image: 0xFF throughout but for a title and, at byte
// 606908, the game's big-endian WAD with the sprites as sprite pairs, the
// level's ten lumps compressed, and each lump padded with 0xDD to 4 bytes.
Bytes romImage(const std::vector<std::pair<std::string, Picture>>& sprites, const Bytes& palette,
               const std::vector<std::pair<std::string, Bytes>>& level) {
    std::vector<std::pair<std::string, Bytes>> pairs;
    for (const auto& [name, pic] : sprites) {
        const auto pair = gbasprites::encodeSpritePair({pic.width, pic.height, pic.x, pic.y}, pic.columns);
        pairs.push_back({name, pair.spriteLump});
        pairs.push_back({name.substr(0, 4) + "DATA", pair.dataLump});
    }
    // Sprite pairs start on an even entry, as in the game's WAD: SPRTABLE,
    // SPRDEF, PLAYPAL and S_START come before them.
    std::vector<gbasprites::Name> names;
    for (const char* name : {"SPRTABLE", "SPRDEF", "PLAYPAL", "S_START"})
        names.push_back(common::wad::nameFromText(name));
    for (const auto& [name, data] : pairs) names.push_back(common::wad::nameFromText(name));
    std::vector<gbasprites::SpriteName> list;
    for (const char* name : kSpriteNames)
        list.push_back({std::uint8_t(name[0]), std::uint8_t(name[1]), std::uint8_t(name[2]), std::uint8_t(name[3])});
    Tables tables;
    gbasprites::deriveSpriteTables(names, list, tables);

    fixture::WadBuilder wad(common::ByteOrder::Big);
    wad.alignLumps(gbawad::kFillByte);
    wad.lump("SPRTABLE", tables.sprtable).lump("SPRDEF", tables.sprdef).lump("PLAYPAL", palette).marker("S_START");
    for (const auto& [name, data] : pairs) wad.lump(name, data);
    wad.marker("S_END").compressedLump("COLORMAP", pattern(256 * 34, 2)).marker("T_START").marker("T_END");
    // LEAFS stays plain: the ROM linker and the dumper find it by its plain name.
    wad.marker("MAP01");
    for (const auto& [name, data] : level) {
        if (name == "LEAFS") {
            wad.lump(name, data);
        } else {
            wad.compressedLump(name, data);
        }
    }
    wad.marker("F_START").lump("FLOOR0_1", pattern(4096, 3)).lump("FLOOR0_3", pattern(4096, 4)).marker("F_END");
    wad.marker("ENDOFWAD");

    Bytes rom = wad.buildAt(kGameWadOffset, kSampleRomSize);
    const std::string title = "SYNTHETIC GBA ROM IMAGE";
    std::copy(title.begin(), title.end(), rom.begin() + 0xA0);
    return rom;
}

}  // namespace

GbaRebuildInputs writeGbaRebuildInputs(const fs::path& folder, const std::string& freedoomWad) {
    const Source source = openSource(freedoomWad);
    GbaRebuildInputs inputs;
    inputs.fromFreedoom = source.wad.has_value();
    fs::create_directories(folder / "raw");
    fs::create_directories(folder / "lumps");

    std::ofstream list(folder / "sprites.txt");
    std::vector<std::pair<std::string, Picture>> pictures;
    for (std::size_t i = 0; i < std::size(kSpriteLumps); ++i) {
        const std::string name = kSpriteLumps[i];
        std::optional<Picture> pic;
        if (const auto patch = source.lump(name)) pic = fromPatch(*patch);
        if (!pic) pic = drawn(i);
        const RawSprite sprite{"raw/" + lower(name) + ".raw", name, pic->width, pic->height, pic->x, pic->y};
        write(folder / sprite.file, pic->columns);
        list << sprite.file << ' ' << sprite.width << ' ' << sprite.height << ' ' << sprite.x << ' ' << sprite.y << '\n';
        inputs.sprites.push_back(sprite);
        pictures.push_back({name, *pic});
    }

    Bytes spriteList;
    for (const char* name : kSpriteNames) {
        inputs.spriteList.push_back(name);
        const std::string entry = std::string(name) + std::string(4, '\0');
        spriteList.insert(spriteList.end(), entry.begin(), entry.end());
    }
    write(folder / "SPRLIST.lmp", spriteList);

    auto lumpFile = [&](const std::string& name, const Bytes& fallback) {
        write(folder / "lumps" / (name + ".lmp"), source.lump(name).value_or(fallback));
        return "lumps/" + name + ".lmp";
    };
    const std::string none;
    std::vector<std::string>& paths = inputs.listPaths;
    const Bytes palette = source.lump("PLAYPAL").value_or(pattern(768 * 14, 1));
    paths = {"sprbuild/SPRTABLE.dat", "sprbuild/SPRDEF.lmp", lumpFile("PLAYPAL", palette), lumpFile("S_START", {})};
    for (const RawSprite& sprite : inputs.sprites) {
        paths.push_back("sprbuild/" + sprite.lumpName + ".lmp");
        paths.push_back("sprbuild/" + sprite.lumpName + "_data.lmp");
    }
    // S_END lands on an even entry, so T_START does too and ends the
    // dumper's walk over the sprite pairs.
    paths.push_back(lumpFile("S_END", {}));
    paths.push_back(lumpFile("COLORMAP", pattern(256 * 34, 2)));
    paths.push_back(lumpFile("T_START", {}));

    // The level: the marker, its ten lumps and a LEAFS lump of the GBA
    // edition's own (stand-in bytes here).
    write(folder / "lumps" / "MAP01.lmp", {});
    paths.push_back("lumps/MAP01.lmp");
    inputs.levelLumps.push_back("MAP01");
    std::vector<std::pair<std::string, Bytes>> level;
    const int marker = source.wad ? source.wad->findFirst("MAP01") : -1;
    for (std::size_t k = 0; k < std::size(kLevel); ++k) {
        const std::string name = kLevel[k];
        Bytes data = pattern(40 + 24 * k, static_cast<std::uint8_t>(k));
        if (marker >= 0 && marker + 1 + static_cast<int>(k) < source.wad->lumpCount() &&
            source.wad->nameIs(marker + 1 + static_cast<int>(k), name)) {
            if (auto real = gbawad::lumpData(source.file, source.wad->entries[static_cast<std::size_t>(marker) + 1 + k]))
                data.assign(real->begin(), real->end());
        }
        write(folder / "lumps" / (name + ".lmp"), data);
        paths.push_back("lumps/" + name + ".lmp");
        inputs.levelLumps.push_back(name);
        level.push_back({name, data});
    }
    level.push_back({"LEAFS", pattern(301, 7)});
    write(folder / "lumps" / "LEAFS.lmp", level.back().second);
    paths.push_back("lumps/LEAFS.lmp");
    inputs.levelLumps.push_back("LEAFS");

    write(folder / "GBADOOM.lst", gbawad::encodeLumpList(paths));
    write(folder / "doom.gba", romImage(pictures, palette, level));
    return inputs;
}

}  // namespace demo
