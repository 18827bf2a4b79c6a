/*
 * Carries out UserDialogs with modal Qt dialogs. The three file choices are set up by
 * makeFileDialog for their use and run through chosen, which gives the picked files or none. The
 * save question and the plain messages are QMessageBox runs mapped to the editor's enums.
 */
#include "listeditor/qt_dialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>

#include "listeditor/messages.hpp"

namespace listeditor {

namespace {

QStringList chosen(QFileDialog& dialog) {
    // exec blocks until the dialog closes. Cancel, Escape or closing the window gives an empty
    // list.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList{};
}

}  // namespace

std::unique_ptr<QFileDialog> makeFileDialog(FileDialogUse use, QWidget* parent, const QString& folder) {
    // No caption is set here; only OpenList gives its own title.
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), folder, text::kFileFilter);
    switch (use) {
        case FileDialogUse::AddFiles:
            dialog->setAcceptMode(QFileDialog::AcceptOpen);
            // Several existing files can be picked at once, and they come back in one list.
            dialog->setFileMode(QFileDialog::ExistingFiles);
            break;
        case FileDialogUse::OpenList:
            // A name that is not there yet is taken too, as a save dialog
            // takes one (an open dialog only picks existing files): it
            // becomes a new, empty list file.
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setFileMode(QFileDialog::AnyFile);
            // An existing file is taken without any question; readListFile then opens it as it is.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->setWindowTitle(text::kOpenTitle);
            dialog->setLabelText(QFileDialog::Accept, text::kOpenButton);
            break;
        case FileDialogUse::SaveList:
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setFileMode(QFileDialog::AnyFile);
            // An existing file is replaced with no confirmation.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            break;
    }
    return dialog;
}

QStringList QtDialogs::chooseFilesToAdd(QWidget* parent, const QString& folder) {
    return chosen(*makeFileDialog(FileDialogUse::AddFiles, parent, folder));
}

QString QtDialogs::chooseListToOpen(QWidget* parent, const QString& folder) {
    // value(0) is an empty string when nothing was chosen, which the window reads as cancelled.
    return chosen(*makeFileDialog(FileDialogUse::OpenList, parent, folder)).value(0);
}

QString QtDialogs::chooseListToSave(QWidget* parent, const QString& folder) {
    return chosen(*makeFileDialog(FileDialogUse::SaveList, parent, folder)).value(0);
}

SaveChoice QtDialogs::askToSaveChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, text::kProgramName, text::kSaveChanges,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Save is the default, so pressing Enter saves.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save: return SaveChoice::Save;
        case QMessageBox::Discard: return SaveChoice::Discard;
        // Escape, closing the box or any other result counts as Cancel.
        default: return SaveChoice::Cancel;
    }
}

void QtDialogs::showMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) {
    // MessageIcon::None and any other value get no icon.
    const QMessageBox::Icon shown = icon == MessageIcon::Information ? QMessageBox::Information
                                    : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                                                     : QMessageBox::NoIcon;
    QMessageBox box(shown, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace listeditor
