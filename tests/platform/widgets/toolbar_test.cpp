/*
 * Tests the toolbar's numbering, click and menu signals, button groups, captions and errors,
 * together with the image list's theme pictures and drawn fallbacks. Each toolbar test builds a
 * Bar: every button is added as a push button, and styles are set afterwards by 1-based number.
 * Two signal spies record each ButtonClick and ButtonMenuClick. Separators take a number like any
 * button but have no widget. Out-of-range numbers throw WidgetError.
 */
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"
#include "platform/widgets/widgeterror.h"

#include <QMenu>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A bar built the way the module forms build theirs: all buttons added as
// push buttons first, styles changed afterwards.
struct Bar {
    // Members initialise in declaration order and destroy in reverse, so the list the bar points
    // to is built before the bar and outlives it.
    ImageList images;
    Toolbar bar;
    // The spies come after the bar in the declaration, so the bar exists when they connect to it.
    QSignalSpy clicks{&bar, &Toolbar::ButtonClick};
    QSignalSpy menuClicks{&bar, &Toolbar::ButtonMenuClick};

    explicit Bar(const std::vector<int>& styles)
    {
        // Eight entries cover every image index the tests use. Their names match no theme icon,
        // yet the first test still expects a non-null icon for image 2.
        for (int i = 0; i < 8; ++i)
            images.Add(QStringLiteral("no-such-icon-%1").arg(i));
        bar.setImageList(&images);
        // Buttons are numbered from 1, so loop index i styles button i+1. For example, styles[2]
        // becomes button 3.
        for (size_t i = 0; i < styles.size(); ++i)
            bar.AddButton();
        for (size_t i = 0; i < styles.size(); ++i)
            bar.setButtonStyle(int(i) + 1, styles[i]);
        // The visibility checks in the tests mean something only once the bar itself is shown.
        bar.show();
    }
    // Separators have no widget, so this is only called on the number of a real button.
    void click(int index) { QTest::mouseClick(bar.buttonWidget(index), Qt::LeftButton); }
    std::vector<bool> values() const
    {
        std::vector<bool> v;
        // Counts from 1 through ButtonCount inclusive, separators included. The seven-style group
        // test therefore gets seven values.
        for (int i = 1; i <= bar.ButtonCount(); ++i)
            v.push_back(bar.ButtonValue(i));
        return v;
    }
};

} // namespace

TEST(Toolbar, ButtonsAreNumberedWithSeparatorsIncluded)
{
    Bar b({tbrDefault, tbrDefault, tbrSeparator, tbrDefault, tbrSeparator, tbrDefault});
    EXPECT_EQ(b.bar.ButtonCount(), 6);
    // Buttons 3 and 5 are separators, so they have no widget of their own.
    EXPECT_EQ(b.bar.buttonWidget(3), nullptr);
    EXPECT_EQ(b.bar.buttonWidget(5), nullptr);
    b.bar.setButtonToolTip(6, "Sexto");
    b.bar.setButtonImage(6, 2);
    EXPECT_EQ(b.bar.buttonWidget(6)->toolTip(), "Sexto");
    EXPECT_FALSE(b.bar.buttonWidget(6)->icon().isNull());

    // Button 4 is the third push button, but it reports 4, because separators count in the
    // numbering.
    b.click(4);
    b.click(6);
    ASSERT_EQ(b.clicks.count(), 2);
    EXPECT_EQ(b.clicks.at(0).at(0).toInt(), 4);
    EXPECT_EQ(b.clicks.at(1).at(0).toInt(), 6);

    try {
        // Only six buttons exist, so number 7 must throw rather than be ignored.
        b.bar.setButtonEnabled(7, false);
        FAIL() << "button 7 does not exist";
    } catch (const WidgetError& e) {
        EXPECT_EQ(e.number(), ErrIndexOutOfBounds);
    }
}

TEST(Toolbar, DisabledAndHiddenButtonsRunNothing)
{
    Bar b({tbrDefault, tbrDefault, tbrDefault});
    b.bar.setButtonEnabled(1, false);
    b.bar.setButtonVisible(2, false);
    // A disabled button emits no ButtonClick.
    b.click(1);
    EXPECT_EQ(b.clicks.count(), 0);
    EXPECT_FALSE(b.bar.buttonWidget(2)->isVisible());
    // Enabling a hidden button does not show it.
    b.bar.setButtonEnabled(2, true);
    EXPECT_FALSE(b.bar.ButtonVisible(2));
    EXPECT_FALSE(b.bar.buttonWidget(2)->isVisible());
}

TEST(Toolbar, GroupButtonsAreExclusiveWithinTheirRun)
{
    // Two runs of group buttons separated by a separator, then a push button.
    Bar b({tbrButtonGroup, tbrButtonGroup, tbrButtonGroup, tbrSeparator, tbrButtonGroup, tbrButtonGroup, tbrDefault});
    // Separator 4 splits the groups into runs 1–3 and 5–6. Clicking 5 does not release 2, because
    // they sit in different runs.
    b.click(2);
    b.click(5);
    EXPECT_EQ(b.values(), (std::vector<bool>{false, true, false, false, true, false, false}));
    // Clicking 3 releases 2 within its run and leaves 5 pressed.
    b.click(3);
    EXPECT_EQ(b.values(), (std::vector<bool>{false, false, true, false, true, false, false}));
    b.click(3); // pressing the pressed one keeps it pressed
    EXPECT_TRUE(b.bar.ButtonValue(3));
    EXPECT_TRUE(b.bar.buttonWidget(3)->isChecked());
    // Four clicks are counted, including the second click on the button that was already pressed.
    EXPECT_EQ(b.clicks.count(), 4);
}

TEST(Toolbar, PressedLookFromCodeRunsNoCommand)
{
    Bar b({tbrButtonGroup, tbrButtonGroup, tbrButtonGroup, tbrCheck, tbrDefault});
    // Setting 1 and then 3 in the same run leaves only 3 pressed. A push button (5) also keeps the
    // value true. None of these calls emits a click.
    b.bar.setButtonValue(1, true);
    b.bar.setButtonValue(3, true);
    b.bar.setButtonValue(4, true);
    b.bar.setButtonValue(5, true);
    EXPECT_EQ(b.clicks.count(), 0);
    EXPECT_EQ(b.values(), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_TRUE(b.bar.buttonWidget(3)->isChecked());
    EXPECT_FALSE(b.bar.buttonWidget(1)->isChecked());
    // A check button toggles when the user clicks it.
    b.click(4);
    EXPECT_FALSE(b.bar.ButtonValue(4));
    EXPECT_EQ(b.clicks.count(), 1);
}

TEST(Toolbar, DropDownMenuItemsAreNumberedFromOne)
{
    Bar b({tbrDefault, tbrSeparator, tbrDefault});
    // The style changes after the button is added, as Bar does for every button.
    b.bar.setButtonStyle(3, tbrDropdown);
    // AddButtonMenu returns the new item's 1-based number.
    EXPECT_EQ(b.bar.AddButtonMenu(3, "Vincular"), 1);
    EXPECT_EQ(b.bar.AddButtonMenu(3, "Desvincular"), 2);
    EXPECT_EQ(b.bar.AddButtonMenu(3, "Ir"), 3);
    EXPECT_EQ(b.bar.ButtonMenuCount(3), 3);
    EXPECT_EQ(b.bar.ButtonMenuText(3, 2), "Desvincular");
    EXPECT_EQ(b.bar.buttonWidget(3)->popupMode(), QToolButton::MenuButtonPopup);

    // Action index 1 is the second item, so the signal carries button 3 and item 2.
    b.bar.buttonMenu(3)->actions().at(1)->trigger();
    ASSERT_EQ(b.menuClicks.count(), 1);
    EXPECT_EQ(b.menuClicks.at(0).at(0).toInt(), 3);
    EXPECT_EQ(b.menuClicks.at(0).at(1).toInt(), 2);
    EXPECT_EQ(b.clicks.count(), 0);

    // The face of a drop-down button is a button like any other.
    b.click(3);
    ASSERT_EQ(b.clicks.count(), 1);
    EXPECT_EQ(b.clicks.at(0).at(0).toInt(), 3);
}

TEST(Toolbar, CaptionsSitBelowOrBesideThePicture)
{
    Bar b({tbrDefault, tbrDefault});
    b.bar.setButtonImage(1, 1);
    // The padding is kept in the shown text until trimming is turned on.
    b.bar.setButtonCaption(1, "  Contactos  ");
    b.bar.setButtonImage(2, 2);
    EXPECT_EQ(b.bar.buttonWidget(1)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(b.bar.buttonWidget(1)->text(), "  Contactos  ");
    // A button with a picture but no caption shows the icon only.
    EXPECT_EQ(b.bar.buttonWidget(2)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    b.bar.setTextAlignment(tbrTextAlignRight);
    EXPECT_EQ(b.bar.buttonWidget(1)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(b.bar.buttonWidget(1)->cursor().shape(), Qt::PointingHandCursor);
    // Trimming changes only the shown text. ButtonCaption still returns the text as it was set.
    b.bar.setCaptionsTrimmed(true);
    EXPECT_EQ(b.bar.buttonWidget(1)->text(), "Contactos");
    EXPECT_EQ(b.bar.ButtonCaption(1), "  Contactos  ");
}

TEST(ImageList, AThemePictureIsDrawnOnceAndServedToEveryPaint)
{
    // As the program runs, with no pixmap cache (memory_release.cpp): the
    // theme's own icon parsed its SVG file anew at each paint of a button.
    const int limite = QPixmapCache::cacheLimit();
    // With the pixmap cache off, matching cacheKeys can only come from pictures the image list
    // keeps itself.
    QPixmapCache::setCacheLimit(0);
    ImageList una, otra; // a form's toolbars, and the same form opened again
    una.Add("document-new");
    otra.Add("document-new");
    ASSERT_TRUE(una.fromTheme(1)) << "theme " << QIcon::themeName().toStdString();
    const QPixmap primera = una.icon(1).pixmap(16, 16);
    EXPECT_EQ(una.icon(1).pixmap(16, 16).cacheKey(), primera.cacheKey());
    // A second list asking for the same theme name gets the very same pixmap.
    EXPECT_EQ(otra.icon(1).pixmap(16, 16).cacheKey(), primera.cacheKey());
    // The same picture the theme draws, and greyed as the theme greys it.
    const QIcon tema = QIcon::fromTheme("document-new");
    EXPECT_EQ(primera.toImage(), tema.pixmap(16, 16).toImage());
    EXPECT_EQ(una.icon(1).pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
              tema.pixmap(QSize(16, 16), QIcon::Disabled).toImage());
    QPixmapCache::setCacheLimit(limite);
}

TEST(ImageList, ThemePicturesWithADrawnFallback)
{
    ImageList list;
    const int themed = list.Add("document-new");
    // The second argument is the text drawn when the theme has no such icon. The entry still takes
    // number 2.
    const int missing = list.Add("talven-no-such-icon", "Z");
    EXPECT_EQ(themed, 1);
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.fromTheme(themed)) << "theme " << QIcon::themeName().toStdString();
    EXPECT_FALSE(list.fromTheme(missing));
    const QPixmap fallback = list.picture(missing);
    ASSERT_FALSE(fallback.isNull());
    EXPECT_EQ(fallback.size(), QSize(16, 16));
    // The fallback is drawn, not blank: its centre and edge differ in colour.
    const QImage img = fallback.toImage();
    EXPECT_NE(img.pixel(8, 2), img.pixel(0, 0));
    // Numbers outside 1..Count give a null icon rather than throwing.
    EXPECT_TRUE(list.icon(0).isNull());
    EXPECT_TRUE(list.icon(3).isNull());
}
