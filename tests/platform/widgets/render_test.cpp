// Renders a flex grid and a toolbar offscreen to PNG files for a person to
// look at, and checks a few pixels that give away a broken paint.
#include "platform/widgets/colors.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/monthview.h"
#include "platform/widgets/flexgrid.h"
#include "platform/widgets/imagelist.h"
#include "platform/widgets/toolbar.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

// The PNG written to the temp directory is for a person to look at. The three pixel checks below
// are what fail the test.
TEST(Render, FlexGridWithFixedRowsColoursPicturesAndHiddenRow)
{
    FlexGrid g;
    g.resize(420, 260);
    g.setRows(12);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    // Column 0 is set both before and after the call with -1. The test relies on the second call
    // to leave it at 900.
    g.setColWidth(0, 900);
    g.setColWidth(-1, 1500);
    g.setColWidth(0, 900);
    g.setRowHeight(0, 400);
    g.setTextMatrix(0, 0, "Hora");
    g.setTextMatrix(0, 1, "Domingo 28");
    g.setTextMatrix(0, 2, "Lunes 29");
    g.setTextMatrix(0, 3, "Martes 30");
    // setRow and setCol pick the current cell; the setCell calls that follow act on that cell
    // alone.
    for (int c = 1; c <= 3; ++c) {
        g.setRow(0);
        g.setCol(c);
        g.setCellFontBold(true);
        g.setCellAlignment(flexAlignCenterCenter);
    }
    g.setRow(0);
    g.setCol(1);
    // Header (0, 1) gets its own brown; the first pixel check expects exactly this colour.
    g.setCellBackColor(RGB(128, 64, 0));
    g.setCellForeColor(RGB(255, 255, 255));
    // The red part starts at 235 for row 1 and drops by 5 a row, down to 185 at row 11.
    int red = 240;
    for (int r = 1; r < 12; ++r) {
        g.setTextMatrix(r, 0, QStringLiteral("%1:00").arg(7 + r, 2, 10, QLatin1Char('0')));
        red -= 5;
        for (int c = 1; c <= 3; ++c) {
            g.setRow(r);
            g.setCol(c);
            g.setCellBackColor(RGB(red, red + 15, red + 15 + 10));
        }
    }
    g.setTextMatrix(2, 1, "Reunión con el banco");
    g.setRow(2);
    g.setCol(1);
    g.setCellFontBold(true);
    g.setRow(3);
    g.setCol(2);
    g.setCellBackColor(RGB(128, 255, 128));
    g.setTextMatrix(3, 2, "1234.50$");
    QPixmap pic(12, 12);
    pic.fill(Qt::red);
    g.setRow(4);
    g.setCol(3);
    g.setCellPicture(pic);
    g.setTextMatrix(4, 3, "con foto");
    // A height of 0 hides row 5, so "HIDDEN" must not be painted.
    g.setRowHeight(5, 0); // hidden
    g.setTextMatrix(5, 1, "HIDDEN");
    // Word wrap together with a taller row 6 lets the long text take two lines.
    g.setWordWrap(true);
    g.setRowHeight(6, 500);
    g.setTextMatrix(6, 1, "texto largo que ocupa dos renglones");
    g.show();

    const QImage img = g.grab().toImage();
    const QString path = QDir::temp().filePath("talven_flexgrid.png");
    ASSERT_TRUE(img.save(path));

    // A pixel 2 px inside a cell's top-left corner sits on the background, clear of the text. It
    // must show the colour set for that cell.
    const QRect title = g.cellRect(0, 1);
    EXPECT_EQ(QColor(img.pixel(title.left() + 2, title.top() + 2)), toQColor(RGB(128, 64, 0)));
    const QRect green = g.cellRect(3, 2);
    EXPECT_EQ(QColor(img.pixel(green.left() + 2, green.top() + 2)), QColor(128, 255, 128));
    const QRect picCell = g.cellRect(4, 3);
    bool sawRed = false;
    // The 12 px red picture lies somewhere within the first 20 px of the cell. One red pixel along
    // its middle row proves it was drawn.
    for (int x = picCell.left(); x < picCell.left() + 20; ++x)
        sawRed |= QColor(img.pixel(x, picCell.center().y())) == QColor(Qt::red);
    EXPECT_TRUE(sawRed) << "the cell picture is drawn";
}

TEST(Render, ToolbarWithPictures)
{
    ImageList images;
    // Eight images from theme names, one of them "talven-missing". The bar must still render with
    // it.
    for (const char* name : {"document-new", "document-edit", "view-list-details", "edit-find", "edit-delete",
                             "talven-missing", "view-filter", "view-refresh"})
        images.Add(name);
    Toolbar bar;
    bar.setImageList(&images);
    for (int i = 0; i < 10; ++i)
        bar.AddButton();
    // Buttons are addressed from 1, hence i + 1; this list gives the image for each of the ten
    // buttons.
    const int img[] = {1, 2, 3, 4, 5, 6, 0, 7, 8, 0};
    for (int i = 0; i < 10; ++i)
        bar.setButtonImage(i + 1, img[i]);
    // Button 7 becomes a separator and 8 and 9 a button group, with 8 pressed. Button 10 is a
    // dropdown with one menu entry.
    bar.setButtonStyle(7, tbrSeparator);
    bar.setButtonStyle(8, tbrButtonGroup);
    bar.setButtonStyle(9, tbrButtonGroup);
    bar.setButtonStyle(10, tbrDropdown);
    bar.setButtonImage(10, 1);
    bar.AddButtonMenu(10, "Uno");
    bar.setButtonValue(8, true);

    Toolbar mod;
    mod.setImageList(&images);
    mod.setOrientation(Qt::Vertical);
    for (const char* caption : {"   Planificador   ", "   Aniversarios   "})
        mod.setButtonCaption(mod.AddButton(tbrDefault, mod.ButtonCount() + 1), caption);

    bar.resize(bar.sizeHint());
    bar.show();
    mod.resize(mod.sizeHint());
    mod.show();
    ASSERT_TRUE(bar.grab().save(QDir::temp().filePath("talven_toolbar.png")));
    ASSERT_TRUE(mod.grab().save(QDir::temp().filePath("talven_toolbar_mod.png")));
}

TEST(Render, MonthViewWithRangeAndBoldDays)
{
    MonthView mv;
    mv.setMonthColumns(2);
    mv.setMultiSelect(true);
    // A 10–14 March selection, with bold days in both of the two months shown.
    mv.setSelRange(QDate(2024, 3, 10), QDate(2024, 3, 14));
    mv.setDayBold(QDate(2024, 3, 20), true);
    mv.setDayBold(QDate(2024, 4, 2), true);
    mv.resize(560, 220);
    mv.show();
    ASSERT_TRUE(mv.grab().save(QDir::temp().filePath("talven_monthview.png")));

    DatePicker a, b;
    // 29 February 2024 exercises the leap day; b gets an empty QVariant, so it draws with no date
    // at all.
    a.setValue(QDate(2024, 2, 29));
    b.setValue(QVariant());
    a.resize(140, 26);
    b.resize(140, 26);
    a.show();
    b.show();
    ASSERT_TRUE(a.grab().save(QDir::temp().filePath("talven_datepicker.png")));
    ASSERT_TRUE(b.grab().save(QDir::temp().filePath("talven_datepicker_null.png")));
}
