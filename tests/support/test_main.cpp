// Shared entry point of every test executable: a QApplication on the
// offscreen platform with a fixed Spanish locale and the C library's
// numbers as the program keeps them, then GoogleTest.
#include "platform/c_numbers.h"

#include <QApplication>
#include <QLocale>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the program does, for the web view
    QApplication app(argc, argv);
    platform::useCNumbersInFiles(); // as the program does once its application is made
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
