// Entry point of the desktop tests: a private X server with a window
// manager, then a QApplication on it with the fixed Spanish locale, then
// GoogleTest. Without a server the run says why and fails: these tests
// never pass by being skipped.
#include "support/x_input.h"
#include "support/x_session.h"

#include "platform/c_numbers.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    XSession x;
    if (listing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        if (!x.start()) {
            std::fprintf(stderr, "The desktop tests need an X server with a window manager, and none could start: %s\n",
                         x.why().c_str());
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int rc = 0;
    {
        QApplication app(argc, argv);
        platform::useCNumbersInFiles(); // as the program does once its application is made
        ::testing::InitGoogleMock(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    x_input::disconnect();
    return rc;
}
