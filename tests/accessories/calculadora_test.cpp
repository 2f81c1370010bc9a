// The calculator: key sequences with the display and the tape after them,
// the buttons doing what their keys do, and where Clear all puts the window.
#include "accesorios_fixture.h"

#include "accessories/FrmCalc1.h"
#include "accessories/ModProced_accesorios.h"
#include "platform/forms/controls.h"
#include "platform/services/messagebox.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>

namespace {

// The cases are written with a full stop; the calculator writes the
// separator of the user's locale (a comma in the tests' Spanish one).
QString local(const char* texto)
{
    return QString::fromLatin1(texto).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QStringList local(const QStringList& lineas)
{
    QStringList r;
    for (const QString& l : lineas)
        r << local(l.toLatin1().constData());
    return r;
}

class Calculadora : public AccesoriosFixture {
protected:
    FrmCalc1Form& abrir()
    {
        FrmCalc1Form& c = FrmCalc1();
        if (c.IsLoaded())
            c.Unload();
        c.Show();
        return c;
    }
    // Types keys as the user does: "=" stands for Enter, "C" for Esc and "B"
    // for Backspace; every other character is its own key.
    static void teclear(FrmCalc1Form& c, const QString& teclas)
    {
        for (const QChar t : teclas) {
            // A key goes to the widget with the focus, as the keyboard sends it.
            QWidget* w = QApplication::focusWidget();
            if (!w || !c.window()->isAncestorOf(w))
                w = c.window();
            if (t == QLatin1Char('='))
                QTest::keyClick(w, Qt::Key_Return);
            else if (t == QLatin1Char('C'))
                QTest::keyClick(w, Qt::Key_Escape);
            else if (t == QLatin1Char('B'))
                QTest::keyClick(w, Qt::Key_Backspace);
            else
                QTest::keyClick(w, t.toLatin1());
        }
    }
};

TEST_F(Calculadora, KeySequencesGiveTheDisplayAndTheTape)
{
    struct Caso {
        const char* teclas;
        const char* lectura;
        QStringList cinta;
    };
    const QList<Caso> casos = {
        {"", "0.", {}},
        {"5", "5.", {}},
        {"53", "53.", {}},
        {"53.2", "53.2", {}},
        {"..5", "0.5", {}},
        {"5+3=", "8", {"= 5.", "+ 3.", "= 8"}},
        {"5+3+2=", "10", {"= 5.", "+ 3.", "+ 2.", "= 10"}},
        // Left to right, without precedence.
        {"7-2*3=", "15", {"= 7.", "- 2.", "* 3.", "= 15"}},
        {"-5+2=", "-3", {"-0.", "= -5.", "+ 2.", "= -3"}},
        {"5+-2=", "3", {"= 5.", "= -", "+ -2.", "= 3"}},
        {"-.5*4=", "-2", {"-0.", "= -0.5", "* 4.", "= -2"}},
        {"50+10%=", "5", {"= 50.", "% 0.1", "= 5"}},
        {"1.5*2=", "3", {"= 1.5", "* 2.", "= 3"}},
        {"1/3=", "0.333333333333333", {"= 1.", "/ 3.", "= 0.333333333333333"}},
        // "=" again repeats the result on the tape.
        {"5+3==", "8", {"= 5.", "+ 3.", "= 8", "= 8", "= 8"}},
        // Clear entry drops only the number being typed.
        {"5+3B4=", "9", {"= 5.", "+ 4.", "= 9"}},
        // Two percent keys take the count past two operands: from then on the
        // operators only record.
        {"5+3%%=", "0.0003", {"= 5.", "= 5."}},
        {"5+3=C", "0.", {}},
        {"5+3=C2*3=", "6", {"= 2.", "* 3.", "= 6"}},
        {"99999999*99999999=", "9.9999998E+15", {"= 99999999.", "* 99999999.", "= 9.9999998E+15"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.teclas);
        FrmCalc1Form& c = abrir();
        teclear(c, QString::fromLatin1(caso.teclas));
        EXPECT_EQ(c.lectura(), local(caso.lectura));
        EXPECT_EQ(c.cinta(), local(caso.cinta));
    }
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

TEST_F(Calculadora, DivisionByZeroIsRefusedAndKeepsTheRunningResult)
{
    struct Caso {
        const char* teclas;
        const char* lectura;
        QStringList cinta;
    };
    const QList<Caso> casos = {
        {"8/0=", "8.", {"= 8.", "Err / 0.", "= 8."}},
        {"6+2/-0=", "8", {"= 6.", "+ 2.", "= -", "Err / -0.", "= 8"}},
        // After the refusal the calculator goes on from the kept result.
        {"8/0=+1=", "9", {"= 8.", "Err / 0.", "= 8.", "= 8.", "+ 1.", "= 9"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.teclas);
        testing_support::FakeServices propios;
        propios.dialogs.answer(platform::vbOK);
        FrmCalc1Form& c = abrir();
        teclear(c, QString::fromLatin1(caso.teclas));
        EXPECT_EQ(c.lectura(), local(caso.lectura));
        EXPECT_EQ(c.cinta(), local(caso.cinta));
        ASSERT_EQ(propios.dialogs.messages().size(), 1);
        EXPECT_EQ(propios.dialogs.messages()[0].text, "No se puede dividir entre cero");
        EXPECT_EQ(propios.dialogs.messages()[0].title, "Calculadora");
        EXPECT_EQ(propios.dialogs.messages()[0].style, 48);
    }
}

TEST_F(Calculadora, TheButtonsDoWhatTheirKeysDo)
{
    FrmCalc1Form& c = abrir();
    EXPECT_EQ(c.Caption(), "Calculadora");
    auto pulsar = [&](const QString& nombre) {
        auto* b = platform::control<QPushButton>(c, nombre);
        ASSERT_NE(b, nullptr) << nombre.toStdString();
        b->click();
    };
    for (const char* b : {"Number(1)", "Decimal", "Number(5)", "Operator(2)", "Number(2)", "Operator(3)",
                          "Number(1)", "Number(0)", "Percent", "Operator(4)"})
        pulsar(QLatin1String(b));
    // 1.5 X 2 - 10 % =: the percent key makes 0.1 and takes the place of
    // the pending minus, so "=" multiplies the running result by it.
    EXPECT_EQ(c.lectura(), local("0.3"));
    EXPECT_EQ(c.cinta(), local({"= 1.5", "* 2.", "% 0.1", "= 0.3"}));
    pulsar("CancelEntry");
    EXPECT_EQ(c.lectura(), local("0."));
    EXPECT_EQ(c.cinta().size(), 4);
    pulsar("Cancel");
    EXPECT_TRUE(c.cinta().isEmpty());
    for (const char* b : {"Number(9)", "Operator(0)", "Number(4)", "Operator(1)", "Number(7)", "Operator(4)"})
        pulsar(QLatin1String(b));
    EXPECT_EQ(c.lectura(), local("9.25"));
    EXPECT_EQ(platform::control<QPushButton>(c, "Operator(2)")->text(), "X");
    EXPECT_EQ(platform::control<QPushButton>(c, "Cancel")->toolTip(), "Cancela Todo (Esc)");
    EXPECT_EQ(platform::control<QPushButton>(c, "CancelEntry")->toolTip(), "Cancela Entrada (Retroceso)");
}

TEST_F(Calculadora, EveryKeyLeavesTheFocusOnEqualsAndClearAllGoesBackToTheCorner)
{
    FrmCalc1Form& c = abrir();
    mostrarActivo(c);
    auto* igual = platform::control<QPushButton>(c, "Operator(4)");
    auto* siete = platform::control<QPushButton>(c, "Number(7)");
    siete->setFocus();
    teclear(c, "7");
    EXPECT_TRUE(igual->hasFocus());
    siete->setFocus();
    QTest::keyClick(siete, 'z'); // no key of the calculator
    EXPECT_TRUE(igual->hasFocus());
    EXPECT_EQ(c.lectura(), local("7."));
    // Enter is "=", never the button that had the focus.
    siete->setFocus();
    teclear(c, "+1=");
    EXPECT_EQ(c.lectura(), "8");

    c.Move(900, 600);
    ASSERT_EQ(c.Left(), 900);
    teclear(c, "C");
    EXPECT_EQ(c.Left(), 0);
    EXPECT_EQ(c.Top(), 0);
    EXPECT_EQ(c.lectura(), local("0."));
}

TEST_F(Calculadora, TheLauncherOffersItWhenNoCalculatorProgramIsFound)
{
    fakes.desktop.setInstalledPrograms({});
    AbrirCalculadora();
    EXPECT_TRUE(FrmCalc1().Visible());
    EXPECT_TRUE(fakes.dialogs.messages().isEmpty());
}

} // namespace
