// Composing the list: Add File, Delete File, Move Up, Move Down, the number
// labels, and the keyboard and mouse on the list box.

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "editor_harness.hpp"
#include "support/program_runner.hpp"

namespace {

using fixture::Editor;

// Builds item texts "N.lmp" in the order given, the names the tests expect fill to give its rows;
// {1, 0, 2} yields "1.lmp", "0.lmp", "2.lmp", and an empty order yields none.
QStringList numbered(std::initializer_list<int> order) {
    QStringList texts;
    for (int i : order) texts.push_back(QString("%1.lmp").arg(i));
    return texts;
}

// The list, its list box and both labels all tell the same story.
void expectList(Editor& editor, const QStringList& items, int selected) {
    // The box's texts are checked first, then the stored items converted with toStdString, so the
    // window and the list it keeps must hold the same names in the same order.
    EXPECT_EQ(editor.shownItems(), items);
    std::vector<std::string> bytes;
    for (const QString& item : items) bytes.push_back(item.toStdString());
    EXPECT_EQ(editor.items(), bytes);
    EXPECT_EQ(editor.selected(), selected);
    QList<QListWidgetItem*> picked = editor.list()->selectedItems();
    // A box with no selected row counts as -1, so an unselected box matches selected() of -1 and a
    // selected one must sit on the same row.
    EXPECT_EQ(picked.isEmpty() ? -1 : editor.list()->row(picked.front()), selected);
    // The count label carries a leading blank, so three items show " 3"; the selection label drops
    // the blank only for -1.
    EXPECT_EQ(editor.label("lmpnumLbl")->text(), QString(" %1").arg(items.size()));
    EXPECT_EQ(editor.label("lmpselnumLbl")->text(),
              selected < 0 ? QString("-1") : QString(" %1").arg(selected));
}

// Each case starts a fresh editor with count rows and the given selection, clicks one button and
// compares the whole list. Deleting keeps the selection on the same row unless that row is past
// the new end, so deleting row 2 of three leaves row 1 selected. The only item is never deleted.
// Moves carry the selection with the item. A move past either end, or any button with nothing
// selected, leaves list and selection as they were.
TEST(PellithEditing, ButtonsFollowTheSelectionRules) {
    struct Case {
        const char* what;
        int count;
        int selected;
        const char* button;
        std::initializer_list<int> after;
        int selectedAfter;
    };
    const Case cases[] = {
        {"delete in the middle", 3, 1, "deleteBtn", {0, 2}, 1},
        {"delete the last of three", 3, 2, "deleteBtn", {0, 1}, 1},
        {"delete the first", 3, 0, "deleteBtn", {1, 2}, 0},
        {"delete one of two", 2, 1, "deleteBtn", {0}, 0},
        {"delete the only item", 1, 0, "deleteBtn", {0}, 0},
        {"delete with nothing selected", 3, -1, "deleteBtn", {0, 1, 2}, -1},
        {"delete in an empty list", 0, -1, "deleteBtn", {}, -1},
        {"up from the middle", 3, 1, "upBtn", {1, 0, 2}, 0},
        {"up from the last", 3, 2, "upBtn", {0, 2, 1}, 1},
        {"up from the first", 3, 0, "upBtn", {0, 1, 2}, 0},
        {"up with nothing selected", 3, -1, "upBtn", {0, 1, 2}, -1},
        {"down from the middle", 3, 1, "downBtn", {0, 2, 1}, 2},
        {"down from the first", 3, 0, "downBtn", {1, 0, 2}, 1},
        {"down from the last", 3, 2, "downBtn", {0, 1, 2}, 2},
        {"down with nothing selected", 3, -1, "downBtn", {0, 1, 2}, -1},
        {"down in an empty list", 0, -1, "downBtn", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Editor editor;
        editor.fill(c.count, c.selected);
        editor.click(c.button);
        expectList(editor, numbered(c.after), c.selectedAfter);
        // No case, not even one the editor refuses, may raise a message box.
        EXPECT_TRUE(editor.dialogs.messages.empty());
    }
}

// From row 3 of four, three Move Ups bring the item to the top and the fourth changes nothing; two
// Move Downs then give {0, 3, 1, 2} and {0, 1, 3, 2}, with the selection following to row 2.
TEST(PellithEditing, MovesCarryAnItemAcrossTheList) {
    Editor editor;
    editor.fill(4, 3);
    for (int i = 0; i < 4; ++i) editor.click("upBtn");
    expectList(editor, numbered({3, 0, 1, 2}), 0);
    editor.click("downBtn");
    editor.click("downBtn");
    expectList(editor, numbered({0, 1, 3, 2}), 2);
}

// An empty editor shows " 0" and "-1"; selecting a row updates the label and selected() together,
// and row -1 puts both back to -1.
TEST(PellithEditing, LabelsFollowCountAndSelection) {
    Editor editor;
    EXPECT_EQ(editor.label("lmpnumLbl")->text(), " 0");
    EXPECT_EQ(editor.label("lmpselnumLbl")->text(), "-1");

    editor.fill(12, 10);
    EXPECT_EQ(editor.label("lmpnumLbl")->text(), " 12");
    EXPECT_EQ(editor.label("lmpselnumLbl")->text(), " 10");
    editor.selectRow(0);
    EXPECT_EQ(editor.label("lmpselnumLbl")->text(), " 0");
    EXPECT_EQ(editor.selected(), 0);
    editor.selectRow(-1);
    EXPECT_EQ(editor.label("lmpselnumLbl")->text(), "-1");
    EXPECT_EQ(editor.selected(), -1);
}

// Each chosen path becomes one item exactly as given, appended after the existing row, while the
// selection stays on row 0; an empty choice stands for a cancelled dialog and must change nothing.
TEST(PellithEditing, AddTakesEachChosenPathWhole) {
    Editor editor;
    editor.fill(1, 0);
    const QStringList chosen = {
        "/home/modder/gba lumps/PLAY PAL.lmp",  // blanks stay inside one path
        "/home/modder/^odd^.lmp",               // so does '^'
        "C:\\GBA\\SPRTABLE.dat",
        "THINGS.lmp",
    };
    editor.add(chosen);
    expectList(editor, QStringList{"0.lmp"} + chosen, 0);

    editor.add({});  // cancelled
    expectList(editor, QStringList{"0.lmp"} + chosen, 0);
}

TEST(PellithEditing, DeleteKeyRemovesTheSelectedItem) {
    // The main block's Delete and the keypad's (Num Lock off) alike.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        // Either key must delete row 1 of three and leave row 1 selected, as Delete File does.
        SCOPED_TRACE(modifiers == Qt::KeypadModifier ? "keypad" : "main block");
        Editor editor;
        editor.fill(3, 1);
        editor.list()->setFocus();
        QTest::keyClick(editor.list(), Qt::Key_Delete, modifiers);
        expectList(editor, numbered({0, 2}), 1);
    }
}

// A double-click on row 1 selects it and nothing more: no line edit opens for its text and no
// message appears.
TEST(PellithEditing, DoubleClickOnlySelects) {
    Editor editor;
    editor.fill(3, -1);
    QListWidget* box = editor.list();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(1)).center());
    expectList(editor, numbered({0, 1, 2}), 1);
    EXPECT_TRUE(box->findChildren<QLineEdit*>().isEmpty());  // no text opened for editing
    EXPECT_TRUE(editor.dialogs.messages.empty());
}

// Four URLs are dropped: a local file, a web address, a folder and a second local file. Only the
// two local files are appended, in drop order after the existing "0.lmp", and the selection stays
// on row 0.
TEST(PellithEditing, DroppedFilesAreAppendedInOrder) {
    fixture::TempDir dir;
    const std::string first = dir / "PLAYPAL.lmp";
    const std::string second = dir / "COLORMAP.lmp";
    fixture::writeBytes(first, {1});
    fixture::writeBytes(second, {2});

    Editor editor;
    editor.fill(1, 0);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(first)), QUrl("https://example.org/x.lmp"),
                  QUrl::fromLocalFile(QString::fromStdString(dir.path().string())),
                  QUrl::fromLocalFile(QString::fromStdString(second))});
    QWidget* target = editor.list()->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter event has to be accepted, or the drop would never be delivered.
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    expectList(editor, {"0.lmp", QString::fromStdString(first), QString::fromStdString(second)}, 0);

    // A drop with Shift held proposes a move; the list only records the
    // path, so it takes the drop as a copy and the file stays where it is.
    Editor moving;
    QDragEnterEvent moveEnter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(moving.list()->viewport(), &moveEnter);
    EXPECT_TRUE(moveEnter.isAccepted());
    EXPECT_EQ(moveEnter.dropAction(), Qt::CopyAction);
    QDropEvent moveDrop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(moving.list()->viewport(), &moveDrop);
    EXPECT_TRUE(moveDrop.isAccepted());
    EXPECT_EQ(moveDrop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(moving.shownItems(), QStringList({QString::fromStdString(first), QString::fromStdString(second)}));
    // A drag that offers only a move is refused when it enters.
    QDragEnterEvent moveOnly(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(moving.list()->viewport(), &moveOnly);
    EXPECT_FALSE(moveOnly.isAccepted());

    // Plain text carrying no URLs is refused as well.
    QMimeData words;
    words.setText("not a file");
    QDragEnterEvent refused(at, Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
