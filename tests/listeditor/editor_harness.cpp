/*
 * Implements the test editor. ScriptedDialogs counts each file dialog and save question, records
 * the start folders and messages, and answers with values a test set beforehand. Editor drives a
 * shown MainWindow through its named child widgets and actions with simulated clicks and triggers.
 * add, open and save first store the dialog's answer and then press the control that asks for it,
 * so those two steps must stay in that order.
 */
#include "editor_harness.hpp"

#include <QAction>
#include <QFile>
#include <QTest>
#include <stdexcept>

namespace fixture {

QStringList ScriptedDialogs::chooseFilesToAdd(QWidget*, const QString& folder) {
    ++fileDialogsShown;
    startFolders.push_back(folder);
    return filesToAdd;
}

QString ScriptedDialogs::chooseListToOpen(QWidget*, const QString& folder) {
    ++fileDialogsShown;
    startFolders.push_back(folder);
    return listToOpen;
}

QString ScriptedDialogs::chooseListToSave(QWidget*, const QString& folder) {
    ++fileDialogsShown;
    startFolders.push_back(folder);
    return listToSave;
}

listeditor::SaveChoice ScriptedDialogs::askToSaveChanges(QWidget*) {
    ++saveQuestions;
    return saveChoice;
}

void ScriptedDialogs::showMessage(QWidget*, listeditor::MessageIcon icon, const QString& title, const QString& text) {
    messages.push_back({icon, title, text});
}

namespace {
// Throws with the object name, so a wrong name fails the test with that name rather than yielding
// a null pointer.
template <typename T>
T* child(QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(name);
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return found;
}
}  // namespace

Editor::Editor() {
    window.show();
    // Clicks below go to screen positions, so the constructor fails unless the window is exposed.
    if (!QTest::qWaitForWindowExposed(&window)) throw std::runtime_error("the window was not shown");
}

QListWidget* Editor::list() { return child<QListWidget>(window, "lmpList"); }
QPushButton* Editor::button(const char* name) { return child<QPushButton>(window, name); }
QLabel* Editor::label(const char* name) { return child<QLabel>(window, name); }

void Editor::click(const char* buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }
void Editor::trigger(const char* actionName) { child<QAction>(window, actionName)->trigger(); }

void Editor::add(const QStringList& paths) {
    dialogs.filesToAdd = paths;
    click("addBtn");
}

// Paths are "0.lmp", "1.lmp" and so on, up to count - 1.
void Editor::fill(int count, int selectedRow) {
    QStringList paths;
    for (int i = 0; i < count; ++i) paths.push_back(QString("%1.lmp").arg(i));
    add(paths);
    selectRow(selectedRow);
}

void Editor::selectRow(int row) {
    // A negative row clears the selection instead of clicking.
    if (row < 0) {
        list()->clearSelection();
        return;
    }
    QListWidget* box = list();
    // Scrolling first puts the item's rectangle inside the viewport, where the click at its center
    // lands.
    box->scrollToItem(box->item(row));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
}

void Editor::open(const std::string& path) {
    // decodeName turns the local 8-bit file name into the QString the dialog returns.
    dialogs.listToOpen = QFile::decodeName(QByteArray::fromStdString(path));
    trigger("open");
}

void Editor::save(const std::string& path) {
    dialogs.listToSave = QFile::decodeName(QByteArray::fromStdString(path));
    trigger("save");
}

// These are the texts the list box shows, while items() reads the window's lump list itself.
QStringList Editor::shownItems() {
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i) texts.push_back(list()->item(i)->text());
    return texts;
}

std::vector<std::string> Editor::items() const { return window.lumpList().items(); }
int Editor::selected() const { return window.lumpList().selected(); }

}  // namespace fixture
