// The world clock's boxes however its window closes, under a real X server
// with a window manager: what the person typed into the box they are in is
// judged as leaving the box judges it, whoever closes the window (its close
// box, Alt+F4 on the main window, the backup window closing the others) or
// when the clock takes the activation back. An offset refused is never
// stored (the stored one stays, and the person is told once), and the sign
// box takes a sign only. What the row then holds is read with a fresh
// connection, and what the next opening shows from the clock itself.
#include "world_clock_steps.h"

#include "accessories/FrmCopiaBase.h"
#include "accessories/FrmHMundo.h"
#include "frame/MDITalven.h"
#include "support/x_input.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cctype>
#include <tuple>

namespace {

// How the clock's window goes (or loses the activation and gets it back)
// while the person is still in the box they typed into.
enum class Cierre { CajaDeCierre, VentanaPrincipal, CopiarBases, OtraVentanaYVuelta };

struct Manera {
    const char* nombre;
    Cierre cierre;
};

const Manera kManeras[] = {
    {"CajaDeCierre", Cierre::CajaDeCierre},
    {"AltF4EnLaVentanaPrincipal", Cierre::VentanaPrincipal},
    {"CopiarRecuperarBases", Cierre::CopiarBases},
    {"OtraVentanaYVuelta", Cierre::OtraVentanaYVuelta},
};

void PrintTo(const Manera& m, std::ostream* os) { *os << m.nombre; }

// A box of the clock, what the person types into it, and what the row and
// the next opening then show (the home time is 10:00).
struct Caja {
    const char* nombre;
    const char* control;
    int lugar;
    const char* escrito;  // typed, or pasted with Ctrl+V where it begins with "{Ctrl+V}"
    const char* muestra;  // what the box shows once typed into
    const char* campo;    // its column of THMundo
    const char* guardado; // what the column then holds, and the box shows next
    const char* hora;     // the place's time at the next opening
    bool rechazada;       // the offset is refused, and the person told
};

const Caja kCajas[] = {
    // LOS ANGELES, stored "-" "5".
    {"an offset past a day", "TxTDifH2", 1, "9999", "9999", "THM_HDIF1", "5", "05:00", true},
    {"an offset with a unit", "TxTDifH2", 1, "3 hs", "3 hs", "THM_HDIF1", "3", "07:00", false},
    // LONDRES, stored "+" "3".
    {"a digit in the sign", "TxTDifH1", 4, "2", "+", "THM_OPE4", "+", "13:00", false},
    // No key of the keyboard gives the minus sign: it comes pasted.
    {"the minus sign", "TxTDifH1", 4, "{Ctrl+V}\u2212", "-", "THM_OPE4", "-", "07:00", false},
    {"a name in small letters", "TxtPais", 12, "hanoi", "hanoi", "THM_PAIS12", "HANOI", nullptr, false},
};

const QString kRechazo = QStringLiteral("ERROR: La diferencia horaria de LOS ANGELES (9999 Hs.) no es valida.");

void PrintTo(const Caja& c, std::ostream* os) { *os << c.nombre; }

// Each way of closing with each box, in a program of its own: closing the
// main window ends it.
class RelojAlCerrar : public PasosDelReloj, public ::testing::WithParamInterface<std::tuple<Manera, Caja>> {
protected:

    // A click on the main window's date: it takes the activation, and no
    // box of the module takes the focus.
    static void alaVentanaPrincipal()
    {
        clic(ctl(MDITalven(), QStringLiteral("LblFecha")));
        EXPECT_TRUE(esperar([] { return tieneElTeclado(MDITalven().windowIfLoaded()); }))
            << "the main window did not take the keyboard";
    }

    // Herramientas > Copiar/Recuperar Bases, clicked on the menu bar; the
    // backup window, which closes every other window, is left with Salir.
    static void copiarRecuperarBases()
    {
        platform::MenuBar* menus = MDITalven().Menus();
        ASSERT_NE(menus, nullptr);
        QMenuBar* barra = menus->bar();
        QAction* titulo = menus->title(4);
        QAction* item = menus->item(QStringLiteral("MnuHerr"), 6);
        ASSERT_TRUE(barra && titulo && item);
        ASSERT_EQ(titulo->text(), QStringLiteral("Herramientas"));
        const bool vista = enVentana(
            FrmCopiaBase(),
            [&] {
                clicEn(barra->mapToGlobal(barra->actionGeometry(titulo).center()));
                QMenu* menu = menus->menu(4);
                ASSERT_TRUE(esperar([&] { return menu->isVisible(); })) << "the Herramientas menu did not open";
                clicEn(menu->mapToGlobal(menu->actionGeometry(item).center()));
            },
            [] { clic(ctl(FrmCopiaBase(), QStringLiteral("CmdSalir"))); });
        EXPECT_TRUE(vista) << "the backup window did not come up";
        EXPECT_FALSE(FrmCopiaBase().IsLoaded());
    }

    QString guardado(const Caja& c) const
    {
        return valorPrincipal(QStringLiteral("SELECT * FROM THMundo"), QLatin1String(c.campo));
    }
};

} // namespace

TEST_P(RelojAlCerrar, WhatTheBoxHeldIsJudgedAsLeavingItAndNothingRefusedIsStored)
{
    const Cierre cierre = std::get<0>(GetParam()).cierre;
    const Caja& c = std::get<1>(GetParam());
    abrirModulo(QStringLiteral("Contactos"));
    abrirReloj();
    QLineEdit* escrita = cajaDelReloj(c.control, c.lugar);
    ASSERT_NE(escrita, nullptr);
    clic(escrita);
    const QString escrito = QString::fromUtf8(c.escrito);
    if (escrito.startsWith(QLatin1String("{Ctrl+V}"))) {
        QGuiApplication::clipboard()->setText(escrito.mid(8));
        teclas(QStringLiteral("{Ctrl+V}"));
    } else {
        teclas(escrito);
    }
    EXPECT_EQ(escrita->text().toStdString(), c.muestra);

    switch (cierre) {
    case Cierre::CajaDeCierre:
        cerrarConSuCaja();
        break;
    case Cierre::VentanaPrincipal:
        alaVentanaPrincipal();
        teclas(QStringLiteral("{Alt+F4}"));
        EXPECT_TRUE(esperar([] { return !MDITalven().IsLoaded() && !FrmHMundo().IsLoaded(); }))
            << "Alt+F4 on the main window did not end the program";
        break;
    case Cierre::CopiarBases:
        copiarRecuperarBases();
        EXPECT_FALSE(FrmHMundo().IsLoaded()) << "the backup window left the clock open";
        break;
    case Cierre::OtraVentanaYVuelta:
        // Coming back writes the row: by then the box has been judged.
        alaVentanaPrincipal();
        abrirReloj();
        EXPECT_EQ(guardado(c).toStdString(), c.guardado) << "as the clock came back";
        // Told, the person is back in the clock, in the box.
        if (c.rechazada)
            EXPECT_TRUE(esperar([&] { return cajasCon(kRechazo) > 0; })) << "the refusal was not said";
        EXPECT_TRUE(esperar([] { return tieneElTeclado(ventanaDelReloj()); })) << "the clock lost the keyboard";
        EXPECT_EQ(foco(), escrita);
        cerrarConSuCaja();
        break;
    }
    EXPECT_EQ(cajasCon(kRechazo), c.rechazada ? 1 : 0) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajasCon(QStringLiteral("no es valida")), cajasCon(kRechazo)) << cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(guardado(c).toStdString(), c.guardado);

    // The next opening shows what was stored: from the module, or, once
    // the program has ended, the clock loaded afresh on its own.
    if (MDITalven().IsLoaded()) {
        abrirReloj();
    } else {
        AbrirHorasMundo();
        EXPECT_TRUE(esperar([] { return FrmHMundo().IsLoaded() && tieneElTeclado(ventanaDelReloj()); }))
            << "the world clock did not come up with the keyboard";
    }
    EXPECT_EQ(cajaDelReloj(c.control, c.lugar)->text().toStdString(), c.guardado);
    if (c.hora)
        EXPECT_EQ(cajaDelReloj("TxtHoraPais", c.lugar)->text().toStdString(), c.hora);
    cerrarConSuCaja();
}

INSTANTIATE_TEST_SUITE_P(Cierres, RelojAlCerrar, ::testing::Combine(::testing::ValuesIn(kManeras), ::testing::ValuesIn(kCajas)),
                         [](const ::testing::TestParamInfo<std::tuple<Manera, Caja>>& i) {
                             std::string nombre = std::string(std::get<0>(i.param).nombre) + "_" + std::get<1>(i.param).nombre;
                             for (char& ch : nombre)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_')
                                     ch = '_';
                             return nombre;
                         });
