#pragma once
// The real dialogs: Qt's file dialog (it leaves the working directory as it
// was and does not ask before replacing a file) and message boxes.

#include <memory>

#include "listeditor/user_dialogs.hpp"

class QFileDialog;

namespace listeditor {

class QtDialogs final : public UserDialogs {
public:
    QStringList chooseFilesToAdd(QWidget* parent, const QString& folder) override;
    QString chooseListToOpen(QWidget* parent, const QString& folder) override;
    QString chooseListToSave(QWidget* parent, const QString& folder) override;
    SaveChoice askToSaveChanges(QWidget* parent) override;
    void showMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) override;
};

// The file dialogs as they are shown, for a look at how they are set up.
enum class FileDialogUse { AddFiles, OpenList, SaveList };
std::unique_ptr<QFileDialog> makeFileDialog(FileDialogUse use, QWidget* parent, const QString& folder);

}  // namespace listeditor
