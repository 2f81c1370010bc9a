#pragma once
// The administration's movement selection (F11) sent to a workbook, as a
// person does it: for the desktop tests of what happens while a long
// export writes its rows, and after it fails.
#include "desktop_fixture.h"
#include "support/real_workbooks.h"

#include <functional>

class SeleccionDeMovimientos : public DesktopFixture {
protected:
    // Movements of one company due over the last year, which the selection
    // lists: one payment of 100 each.
    void llenarMovimientos(int cantidad, const QString& empresa = QStringLiteral("EXPORTADORA"));

    // Administración in front and its selection opened with F11, active
    // and with the keyboard (null, and a failure, if not).
    platform::Form* abrirSeleccion();
    // The selection of one company, computed with Aceptar; waits until the
    // grid lists `filas` movements.
    void calcular(platform::Form& seleccion, const QString& empresa, int filas);
    // Both, for the company llenarMovimientos fills by default.
    platform::Form* seleccionCalculada(int filas);

    // Excel, with Enter at each of the export's dialogs once it has the
    // keyboard (the question before them, and a notice after, are message
    // boxes, which the fixture answers); `durante` runs at the export's
    // pauses while it writes its rows. Returns once a workbook is shown
    // (true) or a failure is told.
    bool exportar(platform::Form& seleccion, const std::function<void()>& durante = {});

    // After a failed export: the selection still open, the company's `filas`
    // movements computed and exported, and the workbook shown holding them
    // all, from the grid's first row (row 14 of the sheet) on.
    void laSiguienteSeEscribeEntera(platform::Form& seleccion, const QString& empresa, int filas);

    // The workbooks handed to the desktop, and the last one.
    int libros() const;
    QString ultimoLibro() const;

private:
    // Real .xlsx files, for a reader we did not write.
    testing_support::RealWorkbooks m_libros;
};
