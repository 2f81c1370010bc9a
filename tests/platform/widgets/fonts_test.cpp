// A face the desktop lacks gives the application's font, not whatever
// fontconfig substitutes (a calligraphic italic for "Comic Sans MS" where the
// URW fonts are installed).
#include "platform/widgets/fonts.h"
#include "shared/dialog_buttons.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace platform;

TEST(ClassicFont, AMissingFaceFallsBackToTheApplicationFontAtTheAskedSizeAndWeight)
{
    const QString missing = QStringLiteral("Comic Sans MS");
    if (fontInstalled(missing))
        GTEST_SKIP() << "this desktop has Comic Sans MS";
    const QFont app = QApplication::font();
    struct Case {
        double size;
        bool bold;
        bool italic;
    };
    for (const Case c : {Case{9.75, true, false}, Case{15.75, false, false}, Case{8, false, true}}) {
        const QFont f = classicFont(missing, c.size, c.bold, c.italic);
        EXPECT_EQ(f.family(), app.family());
        EXPECT_DOUBLE_EQ(f.pointSizeF(), c.size);
        EXPECT_EQ(f.bold(), c.bold);
        EXPECT_EQ(QFontInfo(f).italic(), c.italic) << "no slant that was not asked for";
    }
    // The program's dialog buttons ask for that face.
    EXPECT_EQ(buttonFont().family(), app.family());
    EXPECT_TRUE(buttonFont().bold());
}

TEST(ClassicFont, AnInstalledFaceIsKept)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const QString installed = families.contains(QStringLiteral("DejaVu Sans")) ? QStringLiteral("DejaVu Sans")
                                                                                : families.first();
    EXPECT_TRUE(fontInstalled(installed));
    EXPECT_TRUE(fontInstalled(installed.toUpper()));
    const QFont f = classicFont(installed, 12, true);
    EXPECT_EQ(f.family(), installed);
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 12);
    EXPECT_TRUE(f.bold());
}
