#pragma once
// The real dialogs: Qt's file dialog (it leaves the working directory as it
// was and does not ask before replacing a file) and message box.

#include "listeditor/user_dialogs.hpp"

namespace listeditor {

class QtDialogs final : public UserDialogs {
public:
    QStringList chooseFilesToAdd(QWidget* parent) override;
    QString chooseListToOpen(QWidget* parent) override;
    QString chooseListToSave(QWidget* parent) override;
    void showMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) override;
};

}  // namespace listeditor
