#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gbawad/lump_list.hpp"
#include "support/wad_builder.hpp"

using fixture::Bytes;
using gbawad::kRecordSize;

namespace {
// A record holding `text` and blank fill (or cut to 256 bytes).
Bytes recordOf(const std::string& text) {
    Bytes record(text.begin(), text.end());
    record.resize(kRecordSize, ' ');
    return record;
}

gbawad::Record asRecord(const Bytes& bytes) { return gbawad::Record(bytes.data(), kRecordSize); }
}  // namespace

TEST(LumpListWriteTest, EachItemFillsOneRecordAndABlankRecordCloses) {
    EXPECT_EQ(gbawad::encodeLumpList({}), Bytes(256, ' '));

    const std::string path255 = "lumps/" + std::string(245, 'a') + ".lmp";
    const std::string path256 = path255 + "x";
    const std::string path300 = path256 + std::string(44, 'y');
    ASSERT_EQ(path255.size(), 255u);
    const std::vector<std::string> items = {"C:\\lumps\\PLAYPAL.lmp", path255, path256, path300, ""};
    const Bytes file = gbawad::encodeLumpList(items);

    ASSERT_EQ(file.size(), 6 * kRecordSize);
    Bytes expected;
    for (const auto& item : items) {
        const Bytes record = recordOf(item);
        expected.insert(expected.end(), record.begin(), record.end());
    }
    const Bytes closing(256, ' ');
    expected.insert(expected.end(), closing.begin(), closing.end());
    EXPECT_EQ(file, expected);
    EXPECT_EQ(file[256 + 255], ' ');  // a 255-character path keeps one blank
    EXPECT_EQ(file[512 + 255], 'x');  // a 256-character path fills its record
    EXPECT_EQ(file[768 + 255], 'x');  // a longer one is cut to 256
}

TEST(LumpListBuilderTest, CountsWholeRecordsOnly) {
    const struct {
        std::uint64_t length;
        std::size_t count;
    } cases[] = {{0, 0}, {255, 0}, {256, 1}, {511, 1}, {512, 2}, {256 * 1000 + 1, 1000}};
    for (const auto& c : cases) EXPECT_EQ(gbawad::builderRecordCount(c.length), c.count) << c.length;
}

TEST(LumpListBuilderTest, BlankRecordsByTheSignedFirstByte) {
    const struct {
        std::uint8_t first;
        bool blank;
    } cases[] = {{0x00, true}, {0x09, true}, {0x1F, true}, {0x20, true}, {0x21, false}, {'.', false},
                 {'a', false},  {0x7F, false}, {0x80, true}, {0xC1, true}, {0xFF, true}};
    for (const auto& c : cases) {
        Bytes record = recordOf("x.lmp");
        record[0] = c.first;
        EXPECT_EQ(gbawad::isBlankRecord(asRecord(record)), c.blank) << int{c.first};
    }
}

TEST(LumpListBuilderTest, PathRunsToTheFirstBlankAfterTheFirstDot) {
    const std::string long255 = std::string(251, 'p') + ".lmp";
    const std::string long256 = std::string(252, 'p') + ".lmp";
    const struct {
        std::string record;
        std::string path;
    } cases[] = {
        {"C:\\lumps\\PLAYPAL.lmp", "C:\\lumps\\PLAYPAL.lmp"},
        {"../lumps/playpal.lmp", "../lumps/playpal.lmp"},  // the first '.' is in the folder name
        {"..\\my lumps\\a.lmp", "..\\my"},                  // cut at the blank after the first '.'
        {"sprites/TROO A1.lmp", "sprites/TROO A1.lmp"},     // a blank before the first '.' stays
        {"lumps/a.b c.lmp", "lumps/a.b"},
        {long255, long255},
        {long256, long256},                  // no blank after it: the whole record
        {"lumps/PLAYPAL", "lumps/PLAYPAL"},  // no '.': trailing blanks removed
        {"ab c  ", "ab c"},
        {std::string("ab\0c.lmp", 8), "ab"},  // a zero byte ends the text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(gbawad::pathFromRecord(asRecord(recordOf(c.record))), c.path);
    }
}

TEST(LumpListEditorTest, OpenGivesBackTheSavedItems) {
    const std::vector<std::string> items = {"a.lmp", "", "  ", "C:\\x y\\b.lmp", std::string(256, 'q')};
    const auto decoded = gbawad::decodeForEditor(gbawad::encodeLumpList(items));
    // Blank fill goes, inner blank records stay, the closing record is dropped.
    EXPECT_EQ(decoded, (std::vector<std::string>{"a.lmp", "", "", "C:\\x y\\b.lmp", std::string(256, 'q')}));
    EXPECT_EQ(gbawad::encodeLumpList(decoded), gbawad::encodeLumpList(items));
    EXPECT_TRUE(gbawad::decodeForEditor({}).empty());
    EXPECT_TRUE(gbawad::decodeForEditor(Bytes(256, ' ')).empty());
}

TEST(LumpListEditorTest, CountRoundsToTheNearestRecordHalfToEven) {
    const Bytes full = recordOf("a.lmp");
    const struct {
        std::size_t whole;
        std::size_t tail;
        std::size_t items;
    } cases[] = {
        {0, 127, 0}, {0, 128, 0}, {0, 129, 1},  // 0.5 goes down to 0
        {1, 127, 1}, {1, 128, 2}, {1, 129, 2},  // 1.5 goes up to 2
        {2, 128, 2}, {2, 200, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.whole) + " records + " + std::to_string(c.tail));
        Bytes file;
        for (std::size_t i = 0; i < c.whole; ++i) file.insert(file.end(), full.begin(), full.end());
        file.insert(file.end(), full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.tail));
        const auto items = gbawad::decodeForEditor(file);
        ASSERT_EQ(items.size(), c.items);
        // A record cut short by the end of the file reads as far as it goes.
        if (c.items > c.whole) {
            EXPECT_EQ(items.back(), "a.lmp");
        }
    }
}
