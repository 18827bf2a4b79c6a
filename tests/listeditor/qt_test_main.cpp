// The window tests run inside one QApplication, on the offscreen platform
// unless another is asked for.

#include <gtest/gtest.h>

#include <QApplication>

// Leaks that belong to the font, bus and platform libraries Qt loads, reported by
// LeakSanitizer in the sanitizer build. A leak is let pass only when its
// allocation was made from inside one of them; the window's own objects are
// not, so a leak of ours still fails the run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libQt6XcbQpa.so\n"
           "leak:libqoffscreen.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest does at build time) needs no window system.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
