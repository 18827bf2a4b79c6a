#include "listeditor/qt_dialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>

#include "listeditor/messages.hpp"

namespace listeditor {

QStringList QtDialogs::chooseFilesToAdd(QWidget* parent) {
    return QFileDialog::getOpenFileNames(parent, {}, {}, text::kFileFilter);
}

QString QtDialogs::chooseListToOpen(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, {}, {}, text::kFileFilter);
}

QString QtDialogs::chooseListToSave(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, {}, {}, text::kFileFilter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

void QtDialogs::showMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) {
    const QMessageBox::Icon shown = icon == MessageIcon::Information ? QMessageBox::Information
                                    : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                                                     : QMessageBox::NoIcon;
    QMessageBox box(shown, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace listeditor
