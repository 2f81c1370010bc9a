/*
 * Checks that a test run of this program always has a Qt application instance.
 */
#include <gtest/gtest.h>
#include <QApplication>

TEST(Build, ApplicationExists) { EXPECT_NE(qApp, nullptr); }
