// Band shading and cell styling of flex-grid rows.
#include "platform/widgets/colors.h"
#include "platform/widgets/flexgrid.h"
#include "shared/ModProced_grilla.h"
#include "shared/globales.h"

#include <gtest/gtest.h>

namespace {

int fondo(platform::FlexGrid& g, int row, int col)
{
    g.setRow(row);
    g.setCol(col);
    return g.CellBackColor();
}

class Sombreado : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetGlobals();
        g.setRows(40);
        g.setCols(4);
    }
    platform::FlexGrid g;
};

// From 240, 255, 255 red runs a cycle of sixteen rows down to 200 and back,
// green and blue always red + 15; the seventeenth row starts the cycle again.
TEST_F(Sombreado, BandCycleFromTheDayViewsStart)
{
    GL_ColorFila = {240, 255, 255};
    const int rojos[] = {235, 230, 225, 220, 215, 210, 205, 200, 205, 210, 215, 220, 225, 230, 235, 240, 235};
    for (int fila = 1; fila <= 17; ++fila) {
        SombrearFila(nullptr, g, qint16(fila), 0, true);
        const int r = rojos[fila - 1];
        EXPECT_EQ(fondo(g, fila, 0), platform::RGB(r, r + 15, r + 15)) << "row " << fila;
        EXPECT_EQ(GL_ColorFila.Verde, r + 15);
    }
}

// The planner's start is above 255 in green: the colour painted is clamped,
// the component keeps its value and comes down from there.
TEST_F(Sombreado, PlannerStartKeepsComponentsAbove255)
{
    GL_ColorFila = {250, 265, 260};
    SombrearFila(nullptr, g, 1, 1, true);
    EXPECT_EQ(fondo(g, 1, 1), platform::RGB(245, 255, 255));
    EXPECT_EQ(GL_ColorFila.Verde, 260);
    SombrearFila(nullptr, g, 2, 1, true);
    EXPECT_EQ(fondo(g, 2, 3), platform::RGB(240, 255, 250));
    SombrearFila(nullptr, g, 3, 1, true);
    EXPECT_EQ(fondo(g, 3, 2), platform::RGB(235, 250, 245));
}

// A window that sets its start colour again mid-cycle (while the band was
// lightening) still gets the same first shades: the direction turns at 240.
TEST_F(Sombreado, DirectionLastsAcrossCallsAndTurnsAtTheStart)
{
    GL_ColorFila = {240, 255, 255};
    for (int fila = 1; fila <= 9; ++fila) // red 200 then lightening to 205
        SombrearFila(nullptr, g, qint16(fila), 0, true);
    ASSERT_EQ(GL_ColorFila.Rojo, 205);
    SombrearFila(nullptr, g, 10, 0, true);
    EXPECT_EQ(GL_ColorFila.Rojo, 210) << "the band keeps lightening between calls";

    GL_ColorFila = {240, 255, 255};
    SombrearFila(nullptr, g, 11, 0, true);
    EXPECT_EQ(fondo(g, 11, 0), platform::RGB(235, 250, 250));
}

TEST_F(Sombreado, FirstColumnAndStepFlag)
{
    GL_ColorFila = {240, 255, 255};
    SombrearFila(nullptr, g, 1, 2, true);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 3) << "left on the row's last cell";
    EXPECT_EQ(fondo(g, 1, 1), 0) << "columns before the first are left alone";
    EXPECT_EQ(fondo(g, 1, 2), platform::RGB(235, 250, 250));

    SombrearFila(nullptr, g, 2, 0, false);
    EXPECT_EQ(fondo(g, 2, 0), platform::RGB(235, 250, 250)) << "no step: the same shade again";
    EXPECT_EQ(GL_ColorFila.Rojo, 235);

    // One column and first column 1: nothing painted, the band still moves.
    platform::FlexGrid uno;
    uno.setRows(2);
    uno.setCols(1);
    SombrearFila(nullptr, uno, 1, 1, true);
    EXPECT_EQ(fondo(uno, 1, 0), 0);
    EXPECT_EQ(GL_ColorFila.Rojo, 230);
}

TEST_F(Sombreado, ZerosColourAndBold)
{
    platform::FlexGrid ancho;
    ancho.setRows(3);
    ancho.setCols(14);
    ancho.setTextMatrix(1, 0, QStringLiteral("ACME"));
    ancho.setRow(2);
    ancho.setCol(5);
    LlenarFilaCeros(nullptr, ancho, 1, 1);
    EXPECT_EQ(ancho.TextMatrix(1, 0), QStringLiteral("ACME"));
    for (int c = 1; c < 14; ++c)
        EXPECT_EQ(ancho.TextMatrix(1, c), QStringLiteral("0"));
    EXPECT_EQ(ancho.Row(), 2) << "the current cell does not move";
    EXPECT_EQ(ancho.Col(), 5);

    ColorearFila(nullptr, g, 3, 1, platform::RGB(200, 0, 0));
    g.setRow(3);
    g.setCol(0);
    EXPECT_EQ(g.CellForeColor(), 0);
    g.setCol(3);
    EXPECT_EQ(g.CellForeColor(), platform::RGB(200, 0, 0));

    ResaltarCelda(g, 2, 5);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_TRUE(g.CellFontBold());
}

TEST_F(Sombreado, OutsideTheGridRaisesToTheCaller)
{
    GL_ColorFila = {240, 255, 255};
    EXPECT_ANY_THROW(SombrearFila(nullptr, g, 99, 0, true));
    EXPECT_ANY_THROW(ResaltarCelda(g, 9, 1));
}

} // namespace
