// The layout check the window tests share finds each kind of fault a person
// would see, and nothing in a window laid out with room to spare.
#include "platform/widgets/flexgrid.h"
#include "support/layout_check.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Joins the faults one to a line, so a failing expectation prints every one of them.
QString todas(const QStringList& l) { return l.join(QLatin1Char('\n')); }

// True when any fault contains the given text. The tests match only a leading part of each
// message, never the whole of it.
bool alguna(const QStringList& fallas, const QString& parte)
{
    for (const QString& f : fallas)
        if (f.contains(parte))
            return true;
    return false;
}

// Every test places its controls on a 500 × 300 window titled "Prueba" at fixed geometry. Nothing
// lays them out, so each size below is exactly what the check measures.
class LayoutCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ventana.setWindowTitle(QStringLiteral("Prueba"));
        ventana.resize(500, 300);
    }
    // Shows the window and waits until it is exposed before asking layoutFaults for its list. A
    // failed wait is recorded, but the check still runs and its faults are still returned.
    QStringList medir()
    {
        ventana.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        return testing_support::layoutFaults(&ventana);
    }
    // The object name set here is the one the fault messages cite, for example "LblCorta". The
    // widget comes back typed, so the caller can go on configuring it.
    template <class W>
    W* en(W* w, const char* nombre, const QRect& lugar)
    {
        w->setObjectName(QLatin1String(nombre));
        w->setGeometry(lugar);
        return w;
    }
    QWidget ventana;
};

// Each caption, the button and the check box get far more width than their text. The grid's
// columns are widened with -1 so that "-9999999.99$" fits, so the list of faults must come back
// empty.
TEST_F(LayoutCheck, AWindowWithRoomToSpareHasNoFault)
{
    en(new QLabel(QStringLiteral("Mov.Consult.:"), &ventana), "Label1", {10, 10, 150, 20});
    en(new QLabel(QStringLiteral("Sdo.Pend.Ant."), &ventana), "Label2", {170, 10, 150, 20});
    en(new QPushButton(QStringLiteral("&Cancelar"), &ventana), "CmdCancel", {10, 40, 120, 30});
    en(new QCheckBox(QStringLiteral("Solo No Cancelados"), &ventana), "Chk", {10, 80, 250, 20});
    auto* g = en(new platform::FlexGrid(&ventana), "FlxGrd0", {10, 110, 400, 150});
    g->setRows(2);
    g->setCols(2);
    g->setColWidth(-1, 2400);
    g->setTextMatrix(0, 0, QStringLiteral("Importe"));
    g->setTextMatrix(1, 0, QStringLiteral("-9999999.99$"));
    const QStringList f = medir();
    EXPECT_TRUE(f.isEmpty()) << todas(f).toStdString();
}

TEST_F(LayoutCheck, FindsCutTextsOverlapsControlsPastTheEdgeAndCutCells)
{
    // 25 px is too narrow for "N.Docum.", so this label is the cut caption.
    en(new QLabel(QStringLiteral("N.Docum."), &ventana), "LblCorta", {10, 10, 25, 20});
    // Two captions of one line run into each other.
    en(new QLabel(QStringLiteral("Mov.Consult.:"), &ventana), "LblA", {10, 40, 150, 20});
    // LblB starts at x 60, inside LblA's 150 px on the same row, so the two captions run into each
    // other.
    en(new QLabel(QStringLiteral("Sdo.Pend.Ant."), &ventana), "LblB", {60, 40, 150, 20});
    // A 30 px button cannot hold "Cancelar"; a 40 px check box likewise cannot hold its caption.
    en(new QPushButton(QStringLiteral("Cancelar"), &ventana), "CmdCancel", {10, 70, 30, 30});
    en(new QCheckBox(QStringLiteral("Solo No Cancelados"), &ventana), "ChkCorto", {10, 110, 40, 20});
    // 480 + 23 = 503 on a 500 px window, so the button reaches 3 px past the edge, the number the
    // message must carry.
    en(new QPushButton(QStringLiteral(">"), &ventana), "CmdDiaSig", {480, 130, 23, 23});
    // A 60 px group box cannot show its long title.
    auto* marco = en(new QGroupBox(QStringLiteral("Datos Particulares y de la Empresa"), &ventana), "Frame1",
                     {300, 10, 60, 60});
    Q_UNUSED(marco);
    auto* g = en(new platform::FlexGrid(&ventana), "FlxGrd0", {10, 160, 300, 120});
    g->setRows(3);
    g->setCols(2);
    // Column 0 is made narrow, so "-1234567.89$" in row 1 is cut while "5$" in row 2 fits. The
    // message must count exactly one cut cell, at (1, 0).
    g->setColWidth(0, 600);
    g->setTextMatrix(1, 0, QStringLiteral("-1234567.89$"));
    g->setTextMatrix(2, 0, QStringLiteral("5$"));

    const QStringList f = medir();
    const struct {
        const char* que;
        const char* parte;
    } esperadas[] = {
        {"cut caption", "LblCorta 'N.Docum.' needs"},
        {"overlap", "LblA 'Mov.Consult.:' and LblB 'Sdo.Pend.Ant.' overlap"},
        {"cut button", "CmdCancel 'Cancelar' needs"},
        {"cut check box", "ChkCorto 'Solo No Cancelados' needs"},
        {"past the edge", "CmdDiaSig '>' reaches 3 px past the window"},
        {"cut group title", "Frame1 'Datos Particulares y de la Empresa' title needs"},
        {"cut cell", "FlxGrd0: 1 cells cut, (1, 0) '-1234567.89$'"},
    };
    for (const auto& e : esperadas)
        EXPECT_TRUE(alguna(f, QLatin1String(e.parte))) << e.que << "\n" << todas(f).toStdString();
    // The count must match the list, so no fault is reported beyond the seven expected ones.
    EXPECT_EQ(f.size(), int(std::size(esperadas))) << todas(f).toStdString();
}

TEST_F(LayoutCheck, FindsACutTabAndATitleLongerThanItsWindow)
{
    ventana.setWindowTitle(QStringLiteral("Marcado de un telefono en forma directo."));
    // At 160 px wide, the long window title cannot fit in the title bar.
    ventana.resize(160, 80);
    auto* t = en(new QTabBar(&ventana), "TabStrpDatos", {0, 0, 160, 30});
    // Eliding with no scroll buttons makes both tabs share the 160 px and cut their texts. The
    // message names the two tabs together.
    t->setElideMode(Qt::ElideRight);
    t->setUsesScrollButtons(false);
    t->addTab(QStringLiteral("Datos Particulares/Empresa"));
    t->addTab(QStringLiteral("Datos Adicionales"));
    const QStringList f = medir();
    EXPECT_TRUE(alguna(f, QStringLiteral("the title needs"))) << todas(f).toStdString();
    EXPECT_TRUE(alguna(f, QStringLiteral("tabs 'Datos Particulares/Empresa', 'Datos Adicionales' need"))) << todas(f).toStdString();
}

TEST_F(LayoutCheck, FindsAComboBoxTooNarrowForTheValueItShows)
{
    // The value shows in the field beside the arrow: a box as wide as the
    // text alone cuts it, editable (the first digits scroll away) or not.
    const QFontMetrics fm(ventana.font());
    const QString hora = QStringLiteral("09:35:00");
    // Each narrow box is its text's width plus 8 px: room for the text alone, none for the arrow
    // beside it.
    auto* estrecha = en(new QComboBox(&ventana), "CmbHora", {10, 10, fm.horizontalAdvance(hora) + 8, 24});
    estrecha->setEditable(true);
    estrecha->setEditText(hora);
    auto* tipo = en(new QComboBox(&ventana), "CmbTipMov", {10, 50, fm.horizontalAdvance(QStringLiteral("S")) + 8, 24});
    tipo->addItems({QStringLiteral("E"), QStringLiteral("S")});
    tipo->setCurrentIndex(1);
    // With room to spare, neither is a fault.
    auto* ancha = en(new QComboBox(&ventana), "CmbHoraAncha", {200, 10, 200, 24});
    ancha->setEditable(true);
    ancha->setEditText(hora);
    // An empty editable box shows no value, so even at 30 px it has nothing to cut.
    en(new QComboBox(&ventana), "CmbVacia", {200, 50, 30, 24})->setEditable(true);
    auto* tipoAncho = en(new QComboBox(&ventana), "CmbTipo", {200, 90, 80, 24});
    tipoAncho->addItems({QStringLiteral("F"), QStringLiteral("V")});

    const QStringList f = medir();
    // The space after the name keeps "CmbHora shows" from matching the message of CmbHoraAncha.
    EXPECT_TRUE(alguna(f, QStringLiteral("CmbHora shows '09:35:00' in"))) << todas(f).toStdString();
    EXPECT_TRUE(alguna(f, QStringLiteral("CmbTipMov shows 'S' in"))) << todas(f).toStdString();
    // Exactly the two narrow boxes. The wide ones, the empty one and CmbTipo with its one-letter
    // items add nothing.
    EXPECT_EQ(f.size(), 2) << todas(f).toStdString();
}

} // namespace
