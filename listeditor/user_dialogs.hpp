#pragma once
// What the editor asks of the user through modal dialogs. The window holds
// this interface only, so it can be driven without real dialogs.

#include <QString>
#include <QStringList>

class QWidget;

namespace listeditor {

enum class MessageIcon { None, Information, Warning };

// The answer to "save the changed list first?".
enum class SaveChoice { Save, Discard, Cancel };

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // The file dialogs start in `folder` (empty: wherever the system starts them).
    // Lump files to add, each path whole, in the order chosen; none when cancelled.
    virtual QStringList chooseFilesToAdd(QWidget* parent, const QString& folder) = 0;
    // A list file to open, which need not exist yet; empty when cancelled.
    virtual QString chooseListToOpen(QWidget* parent, const QString& folder) = 0;
    // A list file to save to; empty when cancelled.
    virtual QString chooseListToSave(QWidget* parent, const QString& folder) = 0;
    // Whether to save a changed list before it is closed or replaced.
    virtual SaveChoice askToSaveChanges(QWidget* parent) = 0;
    // A message box with an OK button.
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) = 0;
};

}  // namespace listeditor
