// A value wider than its grid cell: what the cell shows, that the grid knows
// it does not show whole, and the whole value in the cell's tool tip.
#include "platform/widgets/colors.h"
#include "platform/widgets/flexgrid.h"
#include "platform/twips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using platform::FlexGrid;

namespace {

// A number too wide for its cell shows as a row of "#", as a spreadsheet
// shows one: any digits it kept would read as another number. A text is
// cut at its end, wherever it is aligned, so it reads as the start of
// itself.
TEST(CellFit, ANumberTooWideShowsHashesAndATextItsStart)
{
    const QFontMetrics fm(QApplication::font());
    const QString importe = QStringLiteral("-1234567.89$");
    const int ancho = fm.horizontalAdvance(importe) * 2 / 3;
    const QString fuera = QStringLiteral("fuera de rango");
    const int anchoFuera = fm.horizontalAdvance(fuera) * 2 / 3;
    const struct {
        const char* caso;
        QString texto;
        platform::FlexCellKind clase;
        int ancho;
        QString empieza, termina;
    } casos[] = {
        {"amount", importe, platform::flexCellNumber, ancho, QStringLiteral("#"),
         QStringLiteral("#")},
        {"amount without sign", importe.mid(1), platform::flexCellNumber, ancho, QStringLiteral("#"),
         QStringLiteral("#")},
        {"a word for an amount", fuera, platform::flexCellGeneral, anchoFuera, QStringLiteral("fuera"),
         QStringLiteral("\u2026")},
        {"text", QStringLiteral("TALLERES DEL SUR S.R.L."), platform::flexCellGeneral, ancho,
         QStringLiteral("TALL"), QStringLiteral("\u2026")},
        {"number that fits", importe, platform::flexCellNumber, 1000, importe, importe},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString visto = FlexGrid::fittedText(c.texto, fm, c.ancho, c.clase);
        EXPECT_TRUE(visto.startsWith(c.empieza)) << visto.toStdString();
        EXPECT_TRUE(visto.endsWith(c.termina)) << visto.toStdString();
        EXPECT_LE(fm.horizontalAdvance(visto), c.ancho);
        if (c.clase == platform::flexCellNumber && c.ancho < 1000) {
            EXPECT_EQ(visto.count(QLatin1Char('#')), visto.size()) << visto.toStdString();
            EXPECT_GT(fm.horizontalAdvance(visto + QLatin1Char('#')), c.ancho) << "the hashes fill the cell";
        }
    }
}

class CellFitGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.resize(400, 200);
        g.setRows(3);
        g.setCols(2);
        g.setFixedRows(1);
        g.setFixedCols(0);
        g.setColWidth(0, 1200); // 80 px
        g.setColWidth(1, 3000);
        g.setColAlignment(0, platform::flexAlignRightCenter);
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    }
    FlexGrid g;
};

TEST_F(CellFitGrid, KnowsWhichCellsShowWholeByWidthAndWrappedHeight)
{
    g.setTextMatrix(1, 0, QStringLiteral("12.50$"));
    g.setTextMatrix(2, 0, QStringLiteral("-9999999.99$ -9999999.99$"));
    g.setTextMatrix(1, 1, QStringLiteral("corto"));
    EXPECT_TRUE(g.cellTextFits(1, 0));
    EXPECT_FALSE(g.cellTextFits(2, 0));
    EXPECT_TRUE(g.cellTextFits(1, 1));
    EXPECT_TRUE(g.cellTextFits(0, 1)); // empty

    // Wrapped, a long text fits a wide cell's width but not its height.
    g.setWordWrap(true);
    g.setTextMatrix(2, 1, QStringLiteral("una actividad con una descripción larga que ocupa varias líneas en su celda"));
    EXPECT_FALSE(g.cellTextFits(2, 1));
    g.setRowHeight(2, 1500);
    EXPECT_TRUE(g.cellTextFits(2, 1));
}

// What a cell holds goes with its text: written again, the cell holds what
// the new text is; sorted, each kind moves with its text; cleared, nothing.
// The cell shows a number it has no room for as hashes, a text cut at its
// end.
TEST_F(CellFitGrid, ACellsKindGoesWithItsTextAndDecidesHowItIsCut)
{
    const QString largo = QStringLiteral("-1000000000000,00$");
    g.setTextMatrix(1, 0, largo, platform::flexCellNumber);
    g.setTextMatrix(2, 0, QStringLiteral("fuera de rango"));
    EXPECT_EQ(g.KindMatrix(1, 0), platform::flexCellNumber);
    EXPECT_EQ(g.KindMatrix(2, 0), platform::flexCellGeneral);
    const QString numero = g.shownText(1, 0);
    EXPECT_FALSE(numero.isEmpty());
    EXPECT_EQ(numero.count(QLatin1Char('#')), numero.size()) << numero.toStdString();
    EXPECT_TRUE(g.shownText(2, 0).startsWith(QStringLiteral("fuera"))) << g.shownText(2, 0).toStdString();
    EXPECT_TRUE(g.shownText(2, 0).endsWith(QStringLiteral("\u2026")));
    g.setTextMatrix(1, 1, QStringLiteral("1,00$"), platform::flexCellNumber);
    EXPECT_EQ(g.shownText(1, 1), QStringLiteral("1,00$"));

    // Sorted by the first column, descending: "fuera de rango" comes first.
    g.setRow(1);
    g.setRowSel(2);
    g.setCol(0);
    g.setColSel(0);
    g.Sort(platform::flexSortStringDescending);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("fuera de rango"));
    EXPECT_EQ(g.KindMatrix(1, 0), platform::flexCellGeneral);
    EXPECT_EQ(g.KindMatrix(2, 0), platform::flexCellNumber);

    g.setTextMatrix(2, 0, QStringLiteral("sin total"));
    EXPECT_EQ(g.KindMatrix(2, 0), platform::flexCellGeneral);
    g.setTextMatrix(2, 0, largo, platform::flexCellNumber);
    g.Clear();
    EXPECT_EQ(g.KindMatrix(2, 0), platform::flexCellGeneral);
}

TEST_F(CellFitGrid, TheToolTipOfACutCellIsItsWholeValue)
{
    const QString largo = QStringLiteral("-9999999.99$ -9999999.99$");
    g.setTextMatrix(1, 0, largo);
    g.setTextMatrix(2, 0, QStringLiteral("1.00$"));
    g.setToolTip(QString());

    const QRect cortada = g.cellRect(1, 0);
    QHelpEvent sobreCortada(QEvent::ToolTip, cortada.center(), g.viewport()->mapToGlobal(cortada.center()));
    QApplication::sendEvent(g.viewport(), &sobreCortada);
    EXPECT_EQ(QToolTip::text(), largo);

    const QRect entera = g.cellRect(2, 0);
    QHelpEvent sobreEntera(QEvent::ToolTip, entera.center(), g.viewport()->mapToGlobal(entera.center()));
    QApplication::sendEvent(g.viewport(), &sobreEntera);
    // A value that shows whole needs no tip.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

} // namespace

namespace {

// Fitting widens a column to its widest value and never narrows one, and
// makes a row tall enough for its lines; a limit keeps a long name shortened.
TEST_F(CellFitGrid, ColumnsAndRowsGrowToTheirTextsWithinALimit)
{
    g.setTextMatrix(0, 0, QStringLiteral("Importe"));
    g.setTextMatrix(1, 0, QStringLiteral("-99999999,99$"));
    g.setTextMatrix(2, 0, QStringLiteral("1,00$"));
    g.setTextMatrix(1, 1, QStringLiteral("corto"));
    const int anchoTexto = g.ColWidth(1);
    g.fitColumnsToText();
    EXPECT_TRUE(g.cellTextFits(1, 0));
    EXPECT_EQ(g.ColWidth(1), anchoTexto); // wide enough already: left alone

    g.setTextMatrix(2, 1, QString(200, QLatin1Char('M')));
    g.fitColumnToText(1, 4000);
    EXPECT_EQ(g.ColWidth(1), 4000);
    EXPECT_FALSE(g.cellTextFits(2, 1));

    g.setTextMatrix(1, 1, QStringLiteral("TAREA: renta\n- 91 108 9173\n- 15-4444-5555"));
    EXPECT_FALSE(g.cellTextFits(1, 1));
    const int antes = g.RowHeight(1);
    const int crecio = g.fitRowToText(1);
    EXPECT_GT(crecio, 0);
    EXPECT_EQ(g.RowHeight(1), antes + crecio);
    EXPECT_TRUE(g.cellTextFits(1, 1));
    EXPECT_EQ(g.fitRowToText(1), 0);
}

} // namespace

namespace {

// The ink of the pixels in `area`: how far each is from white, summed. A
// text drawn whole leaves the same ink however its lines are broken.
double tinta(const QImage& imagen, const QRect& area)
{
    double total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            total += 255 - qGray(imagen.pixel(x, y));
    return total;
}

// The lines of a text drawn one under the other with no edge to cut them.
double tintaEntera(const QStringList& lineas, const QFont& letra)
{
    const QFontMetrics fm(letra);
    int ancho = 0;
    for (const QString& l : lineas)
        ancho = std::max(ancho, fm.horizontalAdvance(l));
    QImage imagen(ancho + 20, fm.lineSpacing() * int(lineas.size()) + 20, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setFont(letra);
    p.setPen(Qt::black);
    for (int i = 0; i < lineas.size(); ++i)
        p.drawText(QPoint(10, 10 + fm.ascent() + i * fm.lineSpacing()), lineas[i]);
    p.end();
    return tinta(imagen, imagen.rect());
}

} // namespace

// An e-mail under an anniversary's reason, in a column narrower than the
// address: the address breaks where it must, the row grows to hold every
// line, and the cell draws every letter, whatever the column's alignment.
TEST(CellFit, AWordWiderThanAWrappingCellBreaksAndItsRowHoldsIt)
{
    const QString correo = QStringLiteral("gonzalovillarreal1213@uolsinectis.com.ar");
    const QStringList lineas = {QStringLiteral("Cumpleaños de VILLARREAL; Gonzalo (94 años)"), QStringLiteral("- 011-45551234"),
                                QStringLiteral("- 15-55551234"), QStringLiteral("- ") + correo};
    for (const int alineacion : {platform::flexAlignLeftCenter, platform::flexAlignCenterCenter, platform::flexAlignRightTop}) {
        SCOPED_TRACE(alineacion);
        FlexGrid g;
        g.resize(500, 400);
        g.setFocusPolicy(Qt::NoFocus);
        g.setRows(2);
        g.setCols(1);
        g.setFixedRows(1);
        g.setFixedCols(0);
        g.setWordWrap(true);
        g.setGridLines(platform::flexGridNone);
        g.setBackColor(platform::RGB(255, 255, 255));
        g.setForeColor(platform::RGB(0, 0, 0));
        g.setColAlignment(0, alineacion);
        // The address is half as wide again as the room the cell gives it.
        const QFontMetrics fm(g.font());
        g.setColWidth(0, platform::pixelsToTwips(fm.horizontalAdvance(correo) * 2 / 3 + 4, &g));
        g.setTextMatrix(1, 0, lineas.join(QStringLiteral("\r\n")));
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));

        EXPECT_FALSE(g.cellTextFits(1, 0));
        const int antes = g.RowHeight(1);
        EXPECT_GT(g.fitRowToText(1), 0);
        EXPECT_GT(g.RowHeight(1), antes);
        EXPECT_TRUE(g.cellTextFits(1, 0)) << "the cell is " << g.cellRect(1, 0).width() << "x"
                                          << g.cellRect(1, 0).height() << " px";

        const QImage dibujo = g.viewport()->grab().toImage();
        const double enCelda = tinta(dibujo, g.cellRect(1, 0));
        const double entera = tintaEntera(lineas, g.font());
        EXPECT_NEAR(enCelda / entera, 1.0, 0.04) << "a part of the text is not drawn";
    }
}
