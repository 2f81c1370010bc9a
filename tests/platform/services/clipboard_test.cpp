/*
 * Checks the clipboard seam both ways: SystemClipboard on the real system clipboard, holding text
 * and an image and refusing a null one, and the clipboard() accessor, which reaches the fake
 * clipboard while a FakeServices object lives. The scratch folder test puts the previous folder
 * back so later tests see it unchanged.
 */
#include "platform/services/clipboard.h"
#include "platform/services/services.h"
#include "support/fake_services.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(Clipboard, TheSystemClipboardTakesTextAndPicturesAndRefusesAnEmptyPicture)
{
    SystemClipboard clip;
    clip.setText(QStringLiteral("Añoranza"));
    EXPECT_EQ(clip.text(), QStringLiteral("Añoranza"));

    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(clip.setPicture(picture));
    EXPECT_EQ(clip.picture().size(), QSize(8, 6));
    EXPECT_EQ(clip.picture().pixelColor(3, 3), QColor(Qt::red));

    // A null image is refused with false.
    EXPECT_FALSE(clip.setPicture(QImage()));
    EXPECT_EQ(clip.picture().size(), QSize(8, 6)); // a refused picture leaves what was there

    clip.clear();
    EXPECT_TRUE(clip.text().isEmpty());
    EXPECT_TRUE(clip.picture().isNull());
}

TEST(Clipboard, ProgramCodeReachesTheInstalledClipboard)
{
    testing_support::FakeServices fakes;
    clipboard().clear();
    clipboard().setText(QStringLiteral("nota"));
    EXPECT_EQ(fakes.clipboard.clears(), 1);
    EXPECT_EQ(fakes.clipboard.text(), QStringLiteral("nota"));
}

TEST(ScratchFolder, IsMadeWhenAskedForAndAlwaysEndsInASlash)
{
    QTemporaryDir dir;
    const QString before = scratchFolder();
    setScratchFolder(dir.path() + QStringLiteral("/Temp"));
    // Given without a trailing slash, the folder comes back with one and is created on disk.
    EXPECT_EQ(scratchFolder(), dir.path() + QStringLiteral("/Temp/"));
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/Temp")).exists());
    setScratchFolder(before);
}
