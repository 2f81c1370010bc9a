#pragma once
// The world clock as a person opens, reads and closes it, for the desktop
// tests that work in it.
#include "desktop_fixture.h"

#include "accessories/FrmHMundo.h"
#include "support/x_input.h"

#include <QLineEdit>

struct PasosDelReloj : DesktopFixture {
    static QWidget* ventanaDelReloj()
    {
        QWidget* w = FrmHMundo().windowIfLoaded();
        return w ? w->window() : nullptr;
    }
    // Ctrl+H from the module, as the person opens the clock (or brings it
    // forward when it is open); it has the keyboard once this returns.
    static void abrirReloj()
    {
        teclas(QStringLiteral("{Ctrl+H}"));
        EXPECT_TRUE(esperar([] { return FrmHMundo().IsLoaded() && tieneElTeclado(ventanaDelReloj()); }))
            << "the world clock did not come up with the keyboard";
    }
    // The box of a place's row ("TxTDifH1", 0 for the first place).
    static QLineEdit* cajaDelReloj(const char* nombre, int lugar)
    {
        return ctl<QLineEdit>(FrmHMundo(), QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(lugar));
    }
    // Its close box, clicked.
    static void cerrarConSuCaja()
    {
        x_input::close(ventanaDelReloj()->winId());
        EXPECT_TRUE(esperar([] { return !FrmHMundo().IsLoaded(); })) << "the clock's close box did not close it";
    }
};
