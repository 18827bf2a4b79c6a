// Shows the editor's window with the files named on the command line added
// through Add File and the second one selected, and saves the window as a
// PNG: pellith_screenshot <picture.png> <file>...

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "listeditor/main_window.hpp"
#include "listeditor/user_dialogs.hpp"

namespace {

class ScriptedDialogs final : public listeditor::UserDialogs {
public:
    explicit ScriptedDialogs(QStringList files) : files_(std::move(files)) {}
    QStringList chooseFilesToAdd(QWidget*, const QString&) override { return files_; }
    QString chooseListToOpen(QWidget*, const QString&) override { return {}; }
    QString chooseListToSave(QWidget*, const QString&) override { return {}; }
    listeditor::SaveChoice askToSaveChanges(QWidget*) override { return listeditor::SaveChoice::Discard; }
    void showMessage(QWidget*, listeditor::MessageIcon, const QString&, const QString&) override {}

private:
    QStringList files_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: pellith_screenshot <picture.png> <file>...\n", stdout);
        return 2;
    }
    ScriptedDialogs dialogs(args.mid(2));
    listeditor::MainWindow window(dialogs);
    window.show();
    window.addFiles();
    if (window.lumpList().count() > 1) {
        auto* list = window.findChild<QListWidget*>("lmpList");
        list->setFocus();
        list->setCurrentRow(1);
    }
    int status = 1;
    // Let the window system map and paint the window before it is grabbed.
    QTimer::singleShot(500, [&] {
        status = window.grab().save(args.at(1), "PNG") ? 0 : 1;
        app.quit();
    });
    app.exec();
    if (status != 0) std::fprintf(stdout, "cannot write %s\n", qPrintable(args.at(1)));
    return status;
}
