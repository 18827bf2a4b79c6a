// The window as it opens: its controls, menus, keys, and the About and Close
// entries.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "editor_harness.hpp"

namespace {

using fixture::Editor;
using listeditor::MessageIcon;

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
    // Twips over 15; the labels reach to the window's right edge.
    const Control controls[] = {
        {"lmpList", "listeditor::LumpListWidget", "", {8, 24, 297, 264}},
        {"addBtn", "QPushButton", "Add File", {312, 24, 73, 25}},
        {"deleteBtn", "QPushButton", "Delete File", {312, 56, 73, 25}},
        {"upBtn", "QPushButton", "Move Up", {312, 88, 73, 25}},
        {"downBtn", "QPushButton", "Move Down", {312, 120, 73, 25}},
        {"lmpLbl", "QLabel", "Lumps", {312, 208, 80, 17}},
        {"lmpnumLbl", "QLabel", " 0", {312, 224, 80, 17}},
        {"lmpselLbl", "QLabel", "Index Selected", {312, 248, 80, 17}},
        {"lmpselnumLbl", "QLabel", "-1", {312, 264, 80, 17}},
    };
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
}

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

TEST(PellithWindow, CloseEndsWithoutAskingToSave) {
    Editor editor;
    editor.fill(2, 0);
    editor.trigger("close");
    EXPECT_FALSE(editor.window.isVisible());
    EXPECT_EQ(editor.dialogs.fileDialogsShown, 1);  // only the Add File of fill()
    EXPECT_TRUE(editor.dialogs.messages.empty());
}

}  // namespace
