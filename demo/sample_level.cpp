/*
 * Builds the sample level's lumps byte by byte: one square room 256 units a side with four walls,
 * one sector, one subsector, a player start and a second thing. consoleLevel writes little-endian
 * PC-layout records. playStationLevel starts from those records, rewrites SIDEDEFS, VERTEXES and
 * SECTORS, and appends LEAFS. nintendo64Level writes its own things, lines, sides, vertexes,
 * sectors and LIGHTS but shares SEGS, SSECTORS, BLOCKMAP and LEAFS. Every record indexes the same
 * four corners in the same order, so wall i always runs from corner i to corner i+1.
 */
#include "sample_level.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/byte_buffer.hpp"
#include "common/wad_format.hpp"

namespace demo {

namespace {

using common::ByteOrder;
using common::ByteWriter;
using fixture::Bytes;

struct Point {
    std::int16_t x, y;
};

// The room's corners, clockwise, so each wall's front faces inward.
constexpr Point kCorners[] = {{-128, -128}, {-128, 128}, {128, 128}, {128, -128}};
// These are 16-bit binary angles in which 0x4000 is a quarter turn. Wall 0 runs from (−128, −128)
// to (−128, 128), northward, and so gets 0x4000.
constexpr std::uint16_t kWallAngles[] = {0x4000, 0x0000, 0xC000, 0x8000};  // north, east, south, west
constexpr std::initializer_list<const char*> kConsoleWalls = {"STWAR01", "TECH04", "brick01", "SW1STAR"};
constexpr int kWalls = 4;
// Three 128-unit blocks from −136 cover −136 to 248, which holds the room's −128 to 128.
constexpr std::int16_t kBlock = 128;
constexpr std::int16_t kBlockOrigin = -136;
constexpr int kBlocks = 3;  // per row and per column

void name(ByteWriter& out, std::string_view text) { out.append(common::wad::nameFromText(text)); }
// Values go through a 16-bit unsigned cast, so −128 is stored as 0xFF80 and 0xFFFF reads back as
// −1.
void i16(ByteWriter& out, int v) { out.u16(static_cast<std::uint16_t>(v)); }

Bytes things() {
    ByteWriter out(ByteOrder::Little);
    // Each thing is five 2-byte fields, 10 bytes in all.
    const int list[][5] = {{0, -64, 90, 1, 7}, {64, 64, 225, 3001, 7}};  // x, y, angle, type, skill flags
    for (const auto& t : list)
        for (int field : t) i16(out, field);
    return out.take();
}

Bytes linedefs() {
    ByteWriter out(ByteOrder::Little);
    for (int i = 0; i < kWalls; ++i) {
        // The fields are start vertex i, end vertex (i+1) mod 4 (so wall 3 closes on corner 0),
        // flags, special, tag, front sidedef i, and 0xFFFF for no back side: 14 bytes.
        for (int field : {i, (i + 1) % kWalls, 1 /* impassable */, 0, 0, i, 0xFFFF}) i16(out, field);
    }
    return out.take();
}

// One sidedef per wall, the wall's texture in the middle.
Bytes sidedefs(std::initializer_list<const char*> walls) {
    ByteWriter out(ByteOrder::Little);
    for (const char* wall : walls) {
        // The x and y offsets are 0, the upper and lower textures "-", the middle texture the
        // wall's, and the sector 0.
        i16(out, 0);
        i16(out, 0);
        name(out, "-");
        name(out, "-");
        name(out, wall);
        i16(out, 0);
    }
    return out.take();
}

Bytes segs() {
    ByteWriter out(ByteOrder::Little);
    for (int i = 0; i < kWalls; ++i)
        for (int field : {i, (i + 1) % kWalls, int{kWallAngles[i]}, i, 0, 0}) i16(out, field);
    return out.take();
}

Bytes subsectors() {
    ByteWriter out(ByteOrder::Little);
    // The single subsector holds all four segs, starting at seg 0.
    i16(out, kWalls);
    i16(out, 0);
    return out.take();
}

// The blockmap: a 3 x 3 grid of 128-unit blocks, each listing the walls
// that touch it.
Bytes blockmap() {
    ByteWriter lists(ByteOrder::Little);
    std::vector<int> offsets;
    // Offsets count 16-bit words from the lump's start, after 4 header words and 9 offsets, so the
    // first block's list sits at word 13.
    const int headerWords = 4 + kBlocks * kBlocks;
    for (int row = 0; row < kBlocks; ++row) {
        for (int column = 0; column < kBlocks; ++column) {
            offsets.push_back(headerWords + static_cast<int>(lists.size() / 2));
            const int left = kBlockOrigin + column * kBlock, bottom = kBlockOrigin + row * kBlock;
            i16(lists, 0);
            for (int wall = 0; wall < kWalls; ++wall) {
                const Point a = kCorners[wall], b = kCorners[(wall + 1) % kWalls];
                const int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
                const int y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
                // A wall is listed when its bounding box meets the block's half-open span. Block
                // (0, 0) spans −136 to −8, so it gets walls 0 and 3; wall 1 at y 128 fails 128 <
                // −8. The middle block, −8 to 120 each way, lists no wall.
                if (x1 >= left && x0 < left + kBlock && y1 >= bottom && y0 < bottom + kBlock) i16(lists, wall);
            }
            i16(lists, 0xFFFF);
        }
    }
    ByteWriter out(ByteOrder::Little);
    // The header gives the origin x and y (both −136), then the column and row counts.
    for (int field : {int{kBlockOrigin}, int{kBlockOrigin}, kBlocks, kBlocks}) i16(out, field);
    for (int offset : offsets) i16(out, offset);
    out.append(lists.bytes());
    return out.take();
}

void sectorStart(ByteWriter& out) {
    i16(out, 0);    // floor height
    i16(out, 128);  // ceiling height
    name(out, "FLOOR4_8");
    name(out, "CEIL3_5");
}

// Leaf edges of the one subsector: their count, then vertex and seg of each.
Bytes leafs() {
    ByteWriter out(ByteOrder::Little);
    // The count is 4, followed by a (vertex i, seg i) pair for each edge.
    i16(out, kWalls);
    for (int i = 0; i < kWalls; ++i) {
        i16(out, i);
        i16(out, i);
    }
    return out.take();
}

}  // namespace

LevelLumps consoleLevel() {
    ByteWriter vertexes(ByteOrder::Little);
    for (const Point& p : kCorners) {
        // PC vertexes are two 16-bit integers each.
        i16(vertexes, p.x);
        i16(vertexes, p.y);
    }
    ByteWriter sector(ByteOrder::Little);
    sectorStart(sector);
    // With sectorStart's 20 bytes, these three words make a 26-byte sector.
    for (int field : {160 /* light */, 9 /* secret */, 0 /* tag */}) i16(sector, field);

    // Ten lumps: NODES is empty and REJECT is a single zero byte.
    return {{"THINGS", things()},     {"LINEDEFS", linedefs()},    {"SIDEDEFS", sidedefs(kConsoleWalls)},
            {"VERTEXES", vertexes.take()}, {"SEGS", segs()},       {"SSECTORS", subsectors()},
            {"NODES", {}},            {"SECTORS", sector.take()},  {"REJECT", {0}},
            {"BLOCKMAP", blockmap()}};
}

LevelLumps playStationLevel() {
    LevelLumps lumps = consoleLevel();
    // Lumps are replaced in place, so the order stays; appending LEAFS makes eleven.
    for (auto& [lumpName, data] : lumps) {
        // PlayStation walls carry PC texture names already.
        if (lumpName == "SIDEDEFS") data = sidedefs({"STARGR1", "METAL2", "BRICK9", "SW1STRTN"});
        if (lumpName == "VERTEXES") {
            // 16.16 fixed point, with a fraction the PC form drops.
            ByteWriter out(ByteOrder::Little);
            for (const Point& p : kCorners) {
                // A half unit is added away from zero: −128 becomes −8388608 − 32768 = −8421376,
                // that is −128.5.
                out.i32(p.x * 65536 + (p.x < 0 ? -0x8000 : 0x8000));
                out.i32(p.y * 65536 + (p.y < 0 ? -0x8000 : 0x8000));
            }
            data = out.take();
        }
        if (lumpName == "SECTORS") {
            // The layout is 20 bytes of heights and flats, light and colour as single bytes, then
            // special, tag and flags: 28 bytes.
            ByteWriter out(ByteOrder::Little);
            sectorStart(out);
            out.u8(160);  // light level
            out.u8(3);    // colour index
            i16(out, 9);  // special: secret
            i16(out, 0);  // tag
            i16(out, 0x0100);  // flags
            data = out.take();
        }
    }
    lumps.emplace_back("LEAFS", leafs());
    return lumps;
}

LevelLumps nintendo64Level() {
    // Textures by their place after T_START: FLOOR4, STWAR01, TECH04, BRICK01, SW1STAR.
    constexpr int kFloor = 0, kFirstWall = 1;
    ByteWriter things(ByteOrder::Little);
    // Each thing is seven 2-byte fields (x, y, z, angle, type, flags, tid): 14 bytes.
    const int list[][7] = {{0, -64, 0, 90, 1, 7, 0}, {64, 64, 0, 225, 3001, 7, 0}};  // x, y, z, angle, type, flags, tid
    for (const auto& t : list)
        for (int field : t) i16(things, field);

    ByteWriter lines(ByteOrder::Little);
    for (int i = 0; i < kWalls; ++i) {
        i16(lines, i);
        i16(lines, (i + 1) % kWalls);
        // The flags here are 32 bits, which with the four vertex and side words below makes
        // 16-byte lines.
        lines.u32(1);  // impassable
        for (int field : {0, 0, i, 0xFFFF}) i16(lines, field);  // special, tag, front and back side
    }
    ByteWriter sides(ByteOrder::Little);
    for (int i = 0; i < kWalls; ++i)
        for (int field : {0, 0, kFirstWall + i, kFirstWall + i, kFirstWall + i, 0}) i16(sides, field);
    ByteWriter vertexes(ByteOrder::Little);
    for (const Point& p : kCorners) {
        // These vertexes are whole units in 16.16, with no fraction.
        vertexes.i32(p.x * 65536);
        vertexes.i32(p.y * 65536);
    }
    ByteWriter sector(ByteOrder::Little);
    // Floor 0 and ceiling 128; the floor and ceiling both use texture place 0.
    for (int field : {0, 128, kFloor, kFloor}) i16(sector, field);
    // The five LIGHTS indices alternate 0, 1, 0, 1, 0 between the two records below; the special,
    // tag and flags follow, for 24 bytes.
    for (int light = 0; light < 5; ++light) i16(sector, light % 2);  // LIGHTS records of floor, ceiling, things, walls
    for (int field : {9 /* secret */, 0, 0}) i16(sector, field);
    ByteWriter lights(ByteOrder::Little);
    // Each LIGHTS record is R, G, B, 255 and then a 16-bit zero: 6 bytes.
    for (const auto& rgb : {std::array<int, 3>{255, 224, 192}, std::array<int, 3>{160, 176, 255}}) {
        for (int c : rgb) lights.u8(static_cast<std::uint8_t>(c));
        lights.u8(255);
        i16(lights, 0);
    }

    // Thirteen lumps, with MACROS empty.
    return {{"THINGS", things.take()},     {"LINEDEFS", lines.take()}, {"SIDEDEFS", sides.take()},
            {"VERTEXES", vertexes.take()}, {"SEGS", segs()},           {"SSECTORS", subsectors()},
            {"NODES", {}},                 {"SECTORS", sector.take()}, {"REJECT", {0}},
            {"BLOCKMAP", blockmap()},      {"LEAFS", leafs()},         {"LIGHTS", lights.take()},
            {"MACROS", {}}};
}

}  // namespace demo
