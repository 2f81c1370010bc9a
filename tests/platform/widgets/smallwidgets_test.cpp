/*
 * Checks that the small platform widgets, and the free helpers that work on plain Qt widgets,
 * behave like classic controls: bounds, stepping, elision, loading, selection, locking and
 * painting. Many calls number items, panels, tabs and list rows from 1, while Qt's own accessors
 * stay 0-based. Bad indexes and out-of-range values are expected to throw WidgetError, not to be
 * ignored. Each test builds its own widgets and shares nothing with the others.
 */
#include "platform/widgets/bars.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/listview.h"
#include "platform/widgets/picturebox.h"
#include "platform/widgets/tabstrip.h"
#include "platform/widgets/updown.h"
#include "platform/widgets/widgeterror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

// With Min 1, Max 10 and Increment 4, stepping up goes 1, 5, 9, and the next step stops at 10
// instead of reaching 13.
TEST(UpDown, StepsTheBuddyWithinItsBounds)
{
    QLineEdit box;
    UpDown ud;
    ud.setBuddy(&box);
    ud.setMin(1);
    ud.setMax(10);
    ud.setIncrement(4);
    ud.setValue(1);
    EXPECT_EQ(box.text(), "1");
    ud.stepUp();
    ud.stepUp();
    EXPECT_EQ(ud.Value(), 9);
    ud.stepUp();
    EXPECT_EQ(box.text(), "10") << "stops at Max";
    // Stepping reads the buddy's current text, so 3 − 4 = −1 clamps to 1. With wrap on, going
    // below 1 lands on 10, and setValue(99) clamps to 10.
    box.setText("3"); // typed by the user
    ud.stepDown();
    EXPECT_EQ(ud.Value(), 1);
    ud.setWrap(true);
    ud.stepDown();
    EXPECT_EQ(ud.Value(), 10);
    ud.setValue(99);
    EXPECT_EQ(ud.Value(), 10);
}

TEST(ElidedLabel, ATextTooWideEndsInAnEllipsisAndStaysWhole)
{
    const QString largo = QStringLiteral("Familia Fernández de la Peña y Rodríguez Montenegro");
    // Both a centred and a left-aligned label are checked. text() keeps the full string, while
    // shownText() is a prefix of it plus an ellipsis that fits the contents width.
    for (Qt::Alignment align : {Qt::Alignment(Qt::AlignCenter), Qt::AlignLeft | Qt::AlignVCenter}) {
        ElidedLabel label(largo);
        label.setAlignment(align);
        label.resize(120, 30);
        EXPECT_EQ(label.text(), largo);
        const QString shown = label.shownText();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(largo.startsWith(shown.chopped(1)));
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
        EXPECT_FALSE(label.grab().isNull());

        // Widened to the text's full advance plus 10 px, the label shows the text whole again.
        label.resize(label.fontMetrics().horizontalAdvance(largo) + 10, 30);
        EXPECT_EQ(label.shownText(), largo);
    }
    // Shown as written, never as markup.
    ElidedLabel marcado(QStringLiteral("<b>Ana</b>"));
    // The label uses plain text, so "<b>Ana</b>" shows its tags literally.
    EXPECT_EQ(marcado.textFormat(), Qt::PlainText);
}

TEST(PictureBox, FailedLoadKeepsTheOldPicture)
{
    QTemporaryDir dir;
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The upper-case ".PNG" extension must still load. The junk file carries a ".jpg" name it does
    // not live up to.
    const QString good = dir.filePath("ok.PNG"), bmp = dir.filePath("ok.bmp"), bad = dir.filePath("bad.jpg");
    ASSERT_TRUE(img.save(good, "PNG"));
    ASSERT_TRUE(img.save(bmp, "BMP"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();

    PictureBox box;
    ASSERT_TRUE(box.LoadPicture(good)) << box.errorText().toStdString();
    EXPECT_EQ(box.Picture().size(), QSize(8, 6));
    // A failed load returns false and sets errorText. It keeps the earlier picture and its path.
    EXPECT_FALSE(box.LoadPicture(bad));
    EXPECT_FALSE(box.errorText().isEmpty());
    EXPECT_EQ(box.Picture().size(), QSize(8, 6));
    EXPECT_EQ(box.picturePath(), good);
    // A file that does not exist also fails, and a BMP then loads.
    EXPECT_FALSE(box.LoadPicture(dir.filePath("missing.gif")));
    EXPECT_TRUE(box.LoadPicture(bmp));

    box.resize(40, 30);
    // With stretch on, the picture shown is scaled to the box's 40 × 30.
    box.setStretch(true);
    EXPECT_EQ(box.pixmap().size(), QSize(40, 30));
    box.Clear();
    EXPECT_TRUE(box.Picture().isNull());
}

TEST(ListHelpers, ComboAndListBoxesShareTheClassicCalls)
{
    QComboBox combo;
    QListWidget list;
    // Both widget types pass through the same QWidget* helpers. Inserting "a" at 0 after "b" and
    // "c" gives a, b, c.
    for (QWidget* w : {static_cast<QWidget*>(&combo), static_cast<QWidget*>(&list)}) {
        AddItem(w, "b");
        AddItem(w, "c");
        AddItem(w, "a", 0);
        ASSERT_EQ(ListCount(w), 3);
        EXPECT_EQ(List(w, 0), "a");
        EXPECT_EQ(List(w, 2), "c");
        // Item data 42 goes on index 1 ("b") and is read back through the current index.
        setItemData(w, 1, 42);
        setListIndex(w, 1);
        EXPECT_EQ(ListIndex(w), 1);
        EXPECT_EQ(ItemData(w, ListIndex(w)).toInt(), 42);
        // Removing index 0 drops "a". Index 5 is out of range and throws; Clear resets ListIndex
        // to −1.
        RemoveItem(w, 0);
        EXPECT_EQ(List(w, 0), "b");
        EXPECT_THROW(List(w, 5), WidgetError);
        Clear(w);
        EXPECT_EQ(ListCount(w), 0);
        EXPECT_EQ(ListIndex(w), -1);
    }
}

TEST(ClassicProps, TagLockedMaxLengthAndSelection)
{
    QLineEdit box;
    setTag(&box, "7");
    EXPECT_EQ(Tag(&box), "7");
    // The maximum length also cuts text set later, so "abcdefgh" becomes "abcde". Start 1 with
    // length 3 selects "bcd".
    setMaxLength(&box, 5);
    box.setText("abcdefgh");
    EXPECT_EQ(box.text(), "abcde");
    EXPECT_EQ(MaxLength(&box), 5);
    setSelStart(&box, 1);
    setSelLength(&box, 3);
    EXPECT_EQ(SelText(&box), "bcd");
    EXPECT_EQ(SelStart(&box), 1);
    EXPECT_EQ(SelLength(&box), 3);
    setLocked(&box, true);
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_TRUE(Locked(&box));

    QComboBox combo;
    combo.addItems({"uno", "dos"});
    combo.setCurrentIndex(0);
    combo.show();
    // Locking a combo also blocks the Down key; once unlocked, the same key moves to index 1.
    setLocked(&combo, true);
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 0) << "a locked combo ignores the keyboard";
    setLocked(&combo, false);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(ListView, ReportRowsWithKeysAndSubItems)
{
    ListView lv;
    lv.AddColumn("Nombre", 1500);
    lv.AddColumn("Importe", 900, 1);
    // AddItem returns the row's number. A repeated key "k1" throws, and so does sub-item 2 when
    // only columns 0 and 1 exist.
    const int a = lv.AddItem("Ana", "k1");
    const int b = lv.AddItem("Beto", "k2");
    lv.setSubItem(b, 1, "12.00");
    EXPECT_EQ(lv.ListCount(), 2);
    EXPECT_EQ(lv.SubItem(b, 1), "12.00");
    EXPECT_EQ(lv.indexOfKey("k2"), b);
    EXPECT_EQ(lv.ItemKey(a), "k1");
    EXPECT_THROW(lv.AddItem("Otro", "k1"), WidgetError);
    EXPECT_THROW(lv.setSubItem(b, 2, "x"), WidgetError);

    lv.resize(300, 200);
    lv.show();
    QSignalSpy click(&lv, &ListView::ItemClick);
    // Qt's topLevelItem(1) is the second row; the click signal and SelectedItem report it as 2.
    const QRect r = lv.visualItemRect(lv.topLevelItem(1));
    QTest::mouseClick(lv.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    ASSERT_EQ(click.count(), 1);
    EXPECT_EQ(click.at(0).at(0).toInt(), 2);
    EXPECT_EQ(lv.SelectedItem(), 2);
}

TEST(BarsAndTabs, NumberedPanelsTabsAndProgress)
{
    StatusBar sb;
    // Panels are numbered from 1, so PanelText(3) throws with only two panels.
    EXPECT_EQ(sb.AddPanel("uno", 1500), 1);
    EXPECT_EQ(sb.AddPanel("", 0, true), 2);
    sb.setPanelText(2, "dos");
    EXPECT_EQ(sb.PanelText(2), "dos");
    EXPECT_THROW(sb.PanelText(3), WidgetError);

    ProgressBar pb;
    pb.setMin(0);
    pb.setMax(50);
    pb.setValue(50);
    EXPECT_EQ(pb.Value(), 50);
    // 51 exceeds Max 50 and throws, where 50 itself is accepted.
    EXPECT_THROW(pb.setValue(51), WidgetError);

    TabStrip tabs;
    QSignalSpy click(&tabs, &TabStrip::Click);
    EXPECT_EQ(tabs.AddTab("Datos", "Datos del contacto"), 1);
    EXPECT_EQ(tabs.AddTab("Notas"), 2);
    // Adding tabs fires no Click, and the first tab starts selected. Choosing tab 2 fires Click
    // once. Qt's tabToolTip(0) holds tab 1's tip.
    EXPECT_EQ(click.count(), 0);
    EXPECT_EQ(tabs.SelectedItem(), 1);
    tabs.setSelectedItem(2);
    EXPECT_EQ(tabs.SelectedItem(), 2);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(tabs.tabToolTip(0), "Datos del contacto");
}

TEST(ClassicProps, CheckBoxValueHasAGreyNoValueState)
{
    QCheckBox box;
    // The order 1, 0, 2, 1 makes every set a change. 2 is the grey no-value state; 3 throws.
    const int values[] = {1, 0, 2, 1};
    for (int v : values) {
        setCheckValue(&box, v);
        EXPECT_EQ(CheckValue(&box), v);
    }
    EXPECT_THROW(setCheckValue(&box, 3), WidgetError);
}

// A plain child widget paints nothing of its own unless told to; the colour
// must show over the parent's, and a second call must replace the first.
TEST(ClassicProps, FillBackgroundPaintsAPlainPanel)
{
    QWidget window;
    window.resize(40, 40);
    auto* panel = new QWidget(&window);
    panel->setGeometry(10, 10, 20, 20);
    // The window's fill is checked at (2, 2), outside the panel. The panel covers 10..30 px, so
    // (20, 20) must show its colour.
    fillBackground(&window, Qt::white);
    fillBackground(panel, QColor(0, 0, 128));
    QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 0, 128));
    // The second fill must replace the first, not leave the navy underneath.
    fillBackground(panel, QColor(224, 224, 224));
    image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 20), QColor(224, 224, 224));
}
