#pragma once
// What the editor asks of the user through modal dialogs. The window holds
// this interface only, so it can be driven without real dialogs.

#include <QString>
#include <QStringList>

class QWidget;

namespace listeditor {

enum class MessageIcon { None, Information, Warning };

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // Lump files to add, each path whole, in the order chosen; none when cancelled.
    virtual QStringList chooseFilesToAdd(QWidget* parent) = 0;
    // A list file to open; empty when cancelled.
    virtual QString chooseListToOpen(QWidget* parent) = 0;
    // A list file to save to; empty when cancelled.
    virtual QString chooseListToSave(QWidget* parent) = 0;
    // A message box with an OK button.
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) = 0;
};

}  // namespace listeditor
