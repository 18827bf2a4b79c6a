// The window as it opens: its controls, menus, keys, and the About and Close
// entries.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <string>

#include "editor_harness.hpp"
#include "support/program_runner.hpp"

namespace {

using fixture::Editor;
using listeditor::MessageIcon;
namespace fs = std::filesystem;

// Checks the window's name, title and 392 by 298 central area, then each control by object name
// for its exact class, geometry and caption. The buttons step down 32 pixels from y 24. Every
// right-hand control starts at x 312 and is 73 wide, so it ends at 385, 7 pixels short of the
// width.
TEST(PellithWindow, ControlsSitWhereTheLayoutPutsThem) {
    Editor editor;
    EXPECT_EQ(editor.window.objectName(), "Form1");
    EXPECT_EQ(editor.window.windowTitle(), "Pellith");
    ASSERT_NE(editor.window.centralWidget(), nullptr);
    EXPECT_EQ(editor.window.centralWidget()->size(), QSize(392, 298));

    struct Control {
        const char* name;
        const char* kind;
        const char* text;
        QRect geometry;
    };
    // Twips over 15: the labels end where the buttons do, 7 pixels from the
    // window's right edge.
    const Control controls[] = {
        {"lmpList", "listeditor::LumpListWidget", "", {8, 24, 297, 264}},
        {"addBtn", "QPushButton", "Add File", {312, 24, 73, 25}},
        {"deleteBtn", "QPushButton", "Delete File", {312, 56, 73, 25}},
        {"upBtn", "QPushButton", "Move Up", {312, 88, 73, 25}},
        {"downBtn", "QPushButton", "Move Down", {312, 120, 73, 25}},
        {"lmpLbl", "QLabel", "Lumps", {312, 208, 73, 17}},
        {"lmpnumLbl", "QLabel", " 0", {312, 224, 73, 17}},
        {"lmpselLbl", "QLabel", "Index Selected", {312, 248, 73, 17}},
        {"lmpselnumLbl", "QLabel", "-1", {312, 264, 73, 17}},
    };
    // className() is compared exactly, so a subclass would fail; the caption is checked only for
    // widgets that have a text property, which the list box does not.
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = editor.window.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), c.kind);
        EXPECT_EQ(widget->geometry(), c.geometry);
        const QVariant text = widget->property("text");
        if (text.isValid()) {
            EXPECT_EQ(text.toString(), c.text);
        }
    }
    // Every caption fits its label whatever the face, and the labels share one.
    const QFont face = editor.label("lmpLbl")->font();
    // All four labels must share the first label's font, and each caption's advance in that font
    // must fit within the label's width.
    for (const char* name : {"lmpLbl", "lmpnumLbl", "lmpselLbl", "lmpselnumLbl"}) {
        SCOPED_TRACE(name);
        QLabel* label = editor.label(name);
        EXPECT_EQ(label->font(), face);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
}

// Walks the focus chain from the list box, skipping widgets that take no tab focus. It expects the
// four buttons in order and then a wrap back to the list box.
TEST(PellithWindow, TabGoesFromTheListThroughTheButtonsInOrder) {
    Editor editor;
    QWidget* focus = editor.list();
    for (const char* next : {"addBtn", "deleteBtn", "upBtn", "downBtn", "lmpList"}) {
        do {
            focus = focus->nextInFocusChain();
        } while (!(focus->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(focus->objectName(), next);
    }
}

// The bar holds exactly two actions: File, which carries a menu, and About, a bare action with no
// menu of its own. The ampersands make Alt+F and Alt+A their mnemonics.
TEST(PellithWindow, MenusCarryMnemonicsAndShortcuts) {
    Editor editor;
    const QList<QAction*> bar = editor.window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    ASSERT_NE(bar[0]->menu(), nullptr);
    EXPECT_EQ(bar[0]->menu()->objectName(), "file");
    EXPECT_EQ(bar[0]->text(), "&File");
    EXPECT_EQ(bar[1]->objectName(), "about");
    EXPECT_EQ(bar[1]->text(), "&About");
    EXPECT_EQ(bar[1]->menu(), nullptr);

    struct Entry {
        const char* name;
        const char* text;
        QKeySequence shortcut;
    };
    // File must hold Open with Ctrl+O, Save with Ctrl+S and Close with no shortcut, in that order.
    const Entry entries[] = {
        {"open", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"save", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"close", "&Close", QKeySequence()},
    };
    const QList<QAction*> file = bar[0]->menu()->actions();
    ASSERT_EQ(file.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(file[i]->objectName(), entries[i].name);
        EXPECT_EQ(file[i]->text(), entries[i].text);
        EXPECT_EQ(file[i]->shortcut(), entries[i].shortcut);
    }
}

// The window is activated, and the test waits until it is active so the key presses reach its
// shortcuts. Both file dialogs come back cancelled: Open then shows nothing, Save says "No file
// saved", and Alt+A reaches About through its mnemonic.
TEST(PellithWindow, KeysOpenSaveAndShowTheCredit) {
    Editor editor;
    editor.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor.window));
    editor.list()->setFocus();

    QTest::keyClick(editor.list(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(editor.dialogs.fileDialogsShown, 1);  // cancelled: nothing more happens
    EXPECT_TRUE(editor.dialogs.messages.empty());

    QTest::keyClick(editor.list(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(editor.dialogs.fileDialogsShown, 2);
    ASSERT_EQ(editor.dialogs.messages.size(), 1u);
    EXPECT_EQ(editor.dialogs.messages[0].text, "No file saved");

    QTest::keyClick(editor.list(), Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(editor.dialogs.messages.size(), 2u);
    EXPECT_EQ(editor.dialogs.messages[1].title, "About");
}

// About must show exactly one box with the Information icon, the title "About" and a single
// non-empty line.
TEST(PellithWindow, AboutShowsOneCreditLine) {
    Editor editor;
    editor.trigger("about");
    ASSERT_EQ(editor.dialogs.messages.size(), 1u);
    const auto& box = editor.dialogs.messages[0];
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(box.title, "About");
    EXPECT_FALSE(box.text.isEmpty());
    EXPECT_FALSE(box.text.contains('\n'));
}

// Each case builds a fresh editor, either changed by filling two rows or left empty. It sets the
// answer to the save question and the paths the Save and Open dialogs return, then closes or
// opens. The question comes only for a changed list. Cancel, a cancelled Save dialog or a failed
// save stops the close or open. Discard, or a save that succeeds, lets it go on.
TEST(PellithWindow, AChangedListIsOfferedForSavingBeforeItIsClosedOrReplaced) {
    using listeditor::SaveChoice;
    fixture::TempDir dir;
    const std::string other = dir / "other.dat";
    fixture::writeBytes(other, fixture::Bytes(256, ' '));
    struct Case {
        const char* what;
        const char* action;  // "close" (the menu entry), "button" (the window's close button), "open"
        bool changed;
        SaveChoice choice;
        const char* saveTo;  // the Save dialog's answer; "" cancels it
        bool asked;
        bool done;  // the window closed, or the other list opened
        bool saved;
    };
    const Case cases[] = {
        {"close an unchanged list", "close", false, SaveChoice::Cancel, "", false, true, false},
        {"close, cancel", "close", true, SaveChoice::Cancel, "", true, false, false},
        {"close, discard", "close", true, SaveChoice::Discard, "", true, true, false},
        {"close, save", "close", true, SaveChoice::Save, "saved.dat", true, true, true},
        {"close, save but cancel the dialog", "close", true, SaveChoice::Save, "", true, false, false},
        {"close button, cancel", "button", true, SaveChoice::Cancel, "", true, false, false},
        {"close button, save", "button", true, SaveChoice::Save, "saved.dat", true, true, true},
        {"open over an unchanged list", "open", false, SaveChoice::Cancel, "", false, true, false},
        {"open, cancel", "open", true, SaveChoice::Cancel, "", true, false, false},
        {"open, discard", "open", true, SaveChoice::Discard, "", true, true, false},
        {"open, save", "open", true, SaveChoice::Save, "saved.dat", true, true, true},
        {"open, save into a missing folder", "open", true, SaveChoice::Save, "missing/saved.dat", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // saved.dat is removed first so that each case's existence check sees only its own save.
        fs::remove(dir / "saved.dat");
        Editor editor;
        if (c.changed) editor.fill(2, 0);
        editor.dialogs.saveChoice = c.choice;
        editor.dialogs.listToSave = *c.saveTo ? QString::fromStdString(dir / c.saveTo) : QString();
        editor.dialogs.listToOpen = QString::fromStdString(other);
        const std::string action = c.action;
        if (action == "close") editor.trigger("close");
        if (action == "button") editor.window.close();
        if (action == "open") editor.trigger("open");

        EXPECT_EQ(editor.dialogs.saveQuestions, c.asked ? 1 : 0);
        // other.dat holds only a closing record, so a finished open leaves the list empty, and an
        // unchanged list was empty already. Closing leaves the items in place, so only visibility
        // tells whether it happened.
        if (action == "open") {
            EXPECT_TRUE(editor.window.isVisible());
            EXPECT_EQ(editor.items().empty(), c.done || !c.changed);
        } else {
            EXPECT_EQ(editor.window.isVisible(), !c.done);
            EXPECT_EQ(editor.items().size(), c.changed ? 2u : 0u);
        }
        EXPECT_EQ(fs::exists(dir / "saved.dat"), c.saved);
        if (c.saved) {
            // After a successful save the list no longer counts as changed.
            EXPECT_FALSE(editor.window.hasUnsavedChanges());
        }
    }
}

// The changed state follows whether the list differs from the one last saved or opened, not
// whether buttons were pressed. Refused edits leave it clear, and so does a deletion that restores
// the saved list. An add followed by a move up and back down keeps it set.
TEST(PellithWindow, OnlyEditsThatChangeTheListCountAsChanges) {
    fixture::TempDir dir;
    Editor editor;
    EXPECT_FALSE(editor.window.hasUnsavedChanges());
    editor.fill(1, 0);
    EXPECT_TRUE(editor.window.hasUnsavedChanges());
    editor.save(dir / "one.dat");
    EXPECT_FALSE(editor.window.hasUnsavedChanges());
    editor.click("deleteBtn");  // a single item is not deleted
    editor.click("upBtn");      // nor moved above the top
    EXPECT_FALSE(editor.window.hasUnsavedChanges());
    editor.add({"b.lmp"});
    editor.selectRow(1);
    editor.click("upBtn");
    editor.click("downBtn");
    EXPECT_TRUE(editor.window.hasUnsavedChanges());
    editor.click("deleteBtn");  // the added item goes: the list is as saved again
    EXPECT_FALSE(editor.window.hasUnsavedChanges());
    editor.open(dir / "new.dat");
    EXPECT_FALSE(editor.window.hasUnsavedChanges());
}

// Eight dialogs are shown: Add, Save, Add, Open, Save, Open, Open and Open. Before any list is
// saved or opened, the start folder is empty. After a/list.dat is saved, every dialog, Add
// included, starts in a, and cancelled or failed dialogs leave it there. Only the successful open
// of b/new.dat moves the last dialog's start to b.
TEST(PellithWindow, FileDialogsStartInTheFolderOfTheListLastOpenedOrSaved) {
    fixture::TempDir dir;
    fs::create_directories(dir.path() / "a");
    fs::create_directories(dir.path() / "b");
    const QString a = QString::fromStdString((dir.path() / "a").string());
    const QString b = QString::fromStdString((dir.path() / "b").string());
    Editor editor;
    editor.add({"x.lmp"});
    editor.save(dir / "a/list.dat");
    editor.add({"y.lmp"});
    editor.open("");  // cancelled: the folder stays
    editor.dialogs.listToSave = QString();
    editor.trigger("save");                 // cancelled too
    editor.open(dir / "missing/list.dat");  // cannot be opened: the folder stays
    editor.open(dir / "b/new.dat");
    editor.trigger("open");
    EXPECT_EQ(editor.dialogs.startFolders, (QStringList{"", "", a, a, a, a, a, b}));
}
}  // namespace
