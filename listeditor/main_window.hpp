#pragma once
// Form1, the editor's one window: the list of lump file paths, the buttons
// that edit it, the two number labels, and the File and About menus. The
// list itself lives in a LumpListEdit; the list box shows it.

#include <QMainWindow>
#include <QStringList>
#include <string>
#include <vector>

#include "listeditor/lump_list_edit.hpp"

class QLabel;

namespace listeditor {

class LumpListWidget;
class UserDialogs;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(UserDialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    const LumpListEdit& lumpList() const { return list_; }

    // The list differs from the one last opened or saved (an empty list at the start).
    bool hasUnsavedChanges() const { return list_.items() != savedItems_; }
    // The folder the file dialogs start in: that of the list last opened or
    // saved, empty before one was.
    const QString& listFolder() const { return listFolder_; }

public slots:
    void addFiles();
    void deleteFile();
    void moveUp();
    void moveDown();
    void openList();
    void saveList();
    void showAbout();
    // Appends the paths as Add File does (files dropped onto the list).
    void appendPaths(const QStringList& paths);

protected:
    // File > Close and the window's close button: a changed list is offered
    // for saving first.
    void closeEvent(QCloseEvent* event) override;

private:
    // Saves the list; false when it was not saved (cancelled or failed).
    bool saveListAs();
    // Asks about a changed list; false when the user would rather keep it open.
    bool mayReplaceList();
    void rememberList(const QString& path);
    void buildControls();
    void buildMenu();
    // Bring the list box in line with the list after an edit.
    void showAllItems();
    void showItems(int first, int last);
    void showSelection();
    void takeSelectionFromView();
    // The item count and the selected index, from the list box.
    void showNumbers();

    UserDialogs& dialogs_;
    LumpListEdit list_;
    std::vector<std::string> savedItems_;
    QString listFolder_;
    LumpListWidget* lmpList_ = nullptr;
    QLabel* lmpnumLbl_ = nullptr;
    QLabel* lmpselnumLbl_ = nullptr;
    // Set while the list box is being brought in line, so its own change
    // signals do not feed back into the list.
    bool showing_ = false;
};

}  // namespace listeditor
