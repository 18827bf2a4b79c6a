// Open and Save: the lump list file's bytes, cancelled dialogs, and files
// that cannot be read or written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QFileDialog>

#include "editor_harness.hpp"
#include "listeditor/qt_dialogs.hpp"
#include "support/program_runner.hpp"

namespace {

using fixture::Bytes;
using fixture::Editor;
using listeditor::MessageIcon;
namespace fs = std::filesystem;

// Builds one 256-byte record from at most the first 256 bytes of the text, filled out with blanks;
// "A.lmp" gives its 5 bytes and 251 blanks, and a 300-byte path keeps only its first 256.
Bytes record(const std::string& text) {
    Bytes bytes(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(text.size(), 256)));
    bytes.resize(256, ' ');
    return bytes;
}

// Concatenates one record per text, so records({"A.lmp", ""}) is 512 bytes and the second half is
// all blanks.
Bytes records(std::initializer_list<std::string> texts) {
    Bytes bytes;
    for (const auto& text : texts) {
        const Bytes one = record(text);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

// Appends extra copies of value, giving a file whose length is not a multiple of 256.
Bytes withTail(Bytes bytes, std::size_t extra, std::uint8_t value) {
    bytes.insert(bytes.end(), extra, value);
    return bytes;
}

// Even an empty list is written with its closing record: 256 blanks and nothing else.
TEST(PellithFiles, SavingAnEmptyListWritesTheClosingRecordAlone) {
    fixture::TempDir dir;
    Editor editor;
    editor.save(dir / "empty.dat");
    EXPECT_EQ(fixture::readBytes(dir / "empty.dat"), Bytes(256, ' '));
    EXPECT_TRUE(editor.dialogs.messages.empty());
}

// The old file of nine 'x' records must be replaced outright by three records: the 300-character
// path cut to its first 256 bytes, the 255-character name followed by one blank, and the blank
// closing record.
TEST(PellithFiles, SaveCutsLongPathsAndReplacesTheOldFile) {
    fixture::TempDir dir;
    const std::string list = dir / "list.dat";
    fixture::writeBytes(list, Bytes(256 * 9, 'x'));

    const std::string longPath = "/" + std::string(298, 'a') + ".lmp";  // 300 characters
    const std::string fits = std::string(251, 'b') + ".lmp";             // 255 characters
    Editor editor;
    editor.add({QString::fromStdString(longPath), QString::fromStdString(fits)});
    editor.save(list);
    EXPECT_EQ(fixture::readBytes(list), records({longPath.substr(0, 256), fits, ""}));
}

// From the cases, each record loses its trailing blanks, so a blank record reads as "". One blank
// record at the end is the closing record and is dropped, while a second one is kept. A length
// that is not a multiple of 256 rounds to the nearest number of records, ties to even: 128 bytes
// give none, 384 give two, and 640 give two. A short record that is kept keeps all its bytes.
TEST(PellithFiles, OpenShowsTheItemsWithoutFillAndClosingRecord) {
    struct Case {
        const char* what;
        Bytes file;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"a saved list", records({"A.lmp", "", "C:\\GBA\\B.lmp", ""}), {"A.lmp", "", "C:\\GBA\\B.lmp"}},
        {"two blank records at the end", records({"A.lmp", "", ""}), {"A.lmp", ""}},
        {"no closing record", records({"A.lmp", "B.lmp"}), {"A.lmp", "B.lmp"}},
        {"the closing record alone", records({""}), {}},
        {"an empty file", {}, {}},
        {"half a record rounds to even: none", Bytes(128, 'A'), {}},
        {"one and a half records round up", withTail(records({"A.lmp"}), 128, 'B'), {"A.lmp", std::string(128, 'B')}},
        {"two and a half records round down", withTail(records({"A.lmp", "B.lmp"}), 128, 'C'), {"A.lmp", "B.lmp"}},
        {"a short last record", withTail(records({"A.lmp"}), 200, 'B'), {"A.lmp", std::string(200, 'B')}},
        {"a short blank last record", withTail(records({"A.lmp"}), 200, ' '), {"A.lmp"}},
    };
    fixture::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::writeBytes(dir / "list.dat", c.file);
        Editor editor;
        // The editor starts with two rows and row 1 selected, so each case also shows that Open
        // replaces the list and clears the selection to -1.
        editor.fill(2, 1);
        editor.open(dir / "list.dat");
        EXPECT_EQ(editor.items(), c.items);
        EXPECT_EQ(editor.list()->count(), static_cast<int>(c.items.size()));
        EXPECT_EQ(editor.selected(), -1);
        EXPECT_EQ(editor.label("lmpnumLbl")->text(), QString(" %1").arg(c.items.size()));
        EXPECT_EQ(editor.label("lmpselnumLbl")->text(), "-1");
        EXPECT_TRUE(editor.dialogs.messages.empty());
    }
}

// Open then Save must give back the same bytes: the 'z' record fills all 256 bytes with no blank
// to trim, and the 0xE9 byte must pass through unchanged.
TEST(PellithFiles, OpenThenSaveGivesBackTheSameBytes) {
    fixture::TempDir dir;
    // A blank slot inside the list, a path with blanks, and a name in an
    // 8-bit code page that is not UTF-8.
    const Bytes original = records({"C:\\GBA\\PLAYPAL.lmp", "", "/home/modder/my lumps/S_START.lmp",
                                    "caf\xE9.lmp", std::string(256, 'z'), ""});
    fixture::writeBytes(dir / "in.dat", original);
    Editor editor;
    editor.open(dir / "in.dat");
    // There are five items, because the closing record is dropped on open and written again on
    // save.
    ASSERT_EQ(editor.items().size(), 5u);
    editor.save(dir / "out.dat");
    EXPECT_EQ(fixture::readBytes(dir / "out.dat"), original);

    // Moving row 2 up swaps it with the blank row 1, and the blank item is saved as a blank record
    // like any other.
    editor.selectRow(2);
    editor.click("upBtn");
    editor.save(dir / "moved.dat");
    EXPECT_EQ(fixture::readBytes(dir / "moved.dat"),
              records({"C:\\GBA\\PLAYPAL.lmp", "/home/modder/my lumps/S_START.lmp", "", "caf\xE9.lmp",
                       std::string(256, 'z'), ""}));
}

// An empty path stands for a cancelled dialog. A cancelled Open is silent, and a cancelled Save
// shows one box with no icon. Neither touches the list or writes a file.
TEST(PellithFiles, CancelledDialogs) {
    fixture::TempDir dir;
    Editor editor;
    editor.fill(2, 1);
    editor.open("");
    editor.save("");
    EXPECT_EQ(editor.items(), (std::vector<std::string>{"0.lmp", "1.lmp"}));
    EXPECT_EQ(editor.selected(), 1);
    ASSERT_EQ(editor.dialogs.messages.size(), 1u);
    const auto& box = editor.dialogs.messages[0];
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.title, "Pellith");
    EXPECT_EQ(box.text, "No file saved");
    EXPECT_TRUE(dir.files().empty());
}

// A name that is not there opens as an empty list with no warning, and the path then reads back as
// no bytes.
TEST(PellithFiles, OpeningANameNotYetThereGivesAnEmptyList) {
    fixture::TempDir dir;
    Editor editor;
    editor.fill(2, 0);
    editor.open(dir / "new.dat");
    EXPECT_TRUE(editor.items().empty());
    EXPECT_EQ(editor.list()->count(), 0);
    EXPECT_EQ(fixture::readBytes(dir / "new.dat"), Bytes{});
    EXPECT_TRUE(editor.dialogs.messages.empty());
}

// Reading or writing a folder, or a path inside a folder that does not exist, shows one warning
// naming the path. The list and its selection stay as they were, and the missing folder is never
// created.
TEST(PellithFiles, FilesThatCannotBeReadOrWrittenAreNamedAndTheListStays) {
    fixture::TempDir dir;
    const std::string folder = dir.path().string();
    const std::string nowhere = dir / "missing/list.dat";
    struct Case {
        const char* what;
        const char* action;
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {"open a folder", "open", folder, "Cannot open the list file %1"},
        {"open in a missing folder", "open", nowhere, "Cannot open the list file %1"},
        {"save over a folder", "save", folder, "Cannot write the list file %1"},
        {"save into a missing folder", "save", nowhere, "Cannot write the list file %1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor editor;
        editor.fill(2, 1);
        if (std::string(c.action) == "open") {
            editor.open(c.path);
        } else {
            editor.save(c.path);
        }
        EXPECT_EQ(editor.items(), (std::vector<std::string>{"0.lmp", "1.lmp"}));
        EXPECT_EQ(editor.selected(), 1);
        ASSERT_EQ(editor.dialogs.messages.size(), 1u);
        const auto& box = editor.dialogs.messages[0];
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_EQ(box.title, "Pellith");
        // The expected text has the failing path substituted for %1.
        EXPECT_EQ(box.text, QString(c.message).arg(QString::fromStdString(c.path)));
        EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    }
    EXPECT_TRUE(dir.files().empty());
}

// Each dialog use must start in the given folder with the single filter "All Files (*.*)".
TEST(PellithFiles, TheOpenDialogTakesANameNotYetThereAsSaveDoes) {
    using listeditor::FileDialogUse;
    fixture::TempDir dir;
    fixture::writeBytes(dir / "old.dat", Bytes(256, ' '));
    const QString folder = QString::fromStdString(dir.path().string());
    struct Case {
        const char* what;
        FileDialogUse use;
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {"open, a list that is there", FileDialogUse::OpenList, "old.dat", true},
        {"open, a new name", FileDialogUse::OpenList, "new.dat", true},
        {"save, a new name", FileDialogUse::SaveList, "new.dat", true},
        {"save over a list, without a question", FileDialogUse::SaveList, "old.dat", true},
        {"add, a file that is there", FileDialogUse::AddFiles, "old.dat", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dialog = listeditor::makeFileDialog(c.use, nullptr, folder);
        EXPECT_EQ(dialog->directory().absolutePath(), folder);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*.*)"});
        // Qt's own dialog is forced so that the test can select a file and accept it without a
        // native window.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        const QString path = QString::fromStdString(dir / c.name);
        // A dialog that wants an existing file would stop at its own "not
        // found" box here.
        if (!fs::exists(path.toStdString())) {
            // A new name can be accepted only while the dialog is in AnyFile mode, so that mode is
            // asserted before accepting.
            ASSERT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog.get())->accept();  // as the accept button does
        // Every case, overwriting old.dat included, must be accepted with no further question and
        // give back exactly the chosen path.
        EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(dialog->selectedFiles(), QStringList{path});
        }
    }
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"old.dat"}));  // the dialogs create nothing
}

}  // namespace
