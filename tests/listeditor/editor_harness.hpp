#pragma once
// One editor window with scripted dialogs, and the ways a user works it.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "listeditor/main_window.hpp"
#include "listeditor/user_dialogs.hpp"

namespace fixture {

// Dialogs that answer from what the test set, and remember what was shown.
// Asked whether to save a changed list first, they answer Discard unless a
// test says otherwise.
class ScriptedDialogs final : public listeditor::UserDialogs {
public:
    struct Message {
        listeditor::MessageIcon icon;
        QString title;
        QString text;
    };

    QStringList filesToAdd;
    QString listToOpen;
    QString listToSave;
    listeditor::SaveChoice saveChoice = listeditor::SaveChoice::Discard;
    std::vector<Message> messages;
    int fileDialogsShown = 0;
    int saveQuestions = 0;
    // The folder each file dialog was started in, in order.
    QStringList startFolders;

    QStringList chooseFilesToAdd(QWidget*, const QString& folder) override;
    QString chooseListToOpen(QWidget*, const QString& folder) override;
    QString chooseListToSave(QWidget*, const QString& folder) override;
    listeditor::SaveChoice askToSaveChanges(QWidget*) override;
    void showMessage(QWidget*, listeditor::MessageIcon icon, const QString& title, const QString& text) override;
};

struct Editor {
    Editor();

    QListWidget* list();
    QPushButton* button(const char* name);
    QLabel* label(const char* name);
    void click(const char* buttonName);
    void trigger(const char* actionName);

    // Add File with these paths chosen.
    void add(const QStringList& paths);
    // Items named "0.lmp", "1.lmp", ... and `selected` picked in the list box.
    void fill(int count, int selected);
    void selectRow(int row);
    void open(const std::string& path);
    void save(const std::string& path);

    // The list as the list box shows it, and as it will be saved.
    QStringList shownItems();
    std::vector<std::string> items() const;
    int selected() const;

    ScriptedDialogs dialogs;
    listeditor::MainWindow window{dialogs};
};

}  // namespace fixture
