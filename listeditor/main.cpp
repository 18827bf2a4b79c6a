#include <QApplication>

#include "listeditor/main_window.hpp"
#include "listeditor/qt_dialogs.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    listeditor::QtDialogs dialogs;
    listeditor::MainWindow window(dialogs);
    window.show();
    return app.exec();
}
