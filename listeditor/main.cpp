/*
 * Starts the editor. A help word prints text and exits before any Qt setup; otherwise the window
 * runs with real Qt dialogs.
 */
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "common/help_request.hpp"
#include "listeditor/main_window.hpp"
#include "listeditor/messages.hpp"
#include "listeditor/qt_dialogs.hpp"

int main(int argc, char** argv) {
    if (common::isHelpRequest(std::vector<std::string>(argv, argv + argc))) {
        std::cout << listeditor::text::kHelp << std::flush;
        return 0;
    }
    QApplication app(argc, argv);
    // The window keeps a reference to dialogs, and dialogs is declared first so it outlives the
    // window.
    listeditor::QtDialogs dialogs;
    listeditor::MainWindow window(dialogs);
    window.show();
    return app.exec();
}
