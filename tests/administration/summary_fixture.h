#pragma once
// The three administration summaries opened as their openers open them,
// over movements written straight into the main database; a year that
// crosses its end, with totals that can be checked by hand.
#include "admin_fixture.h"
#include "administration/FrmAdmCIG.h"
#include "administration/FrmAdmXEmp.h"
#include "administration/FrmAdmXMes.h"
#include "frame/frame_hooks.h"
#include "platform/widgets/flexgrid.h"

#include <QRadioButton>

class SummaryTest : public AdminTest {
protected:
    void TearDown() override
    {
        AdminTest::TearDown();
        for (const char* nombre : {"FrmAdmXEmp", "FrmAdmCIG", "FrmAdmXMes"})
            registerFormFactory(QLatin1String(nombre), {});
        FrmAdmXEmp().LK_Codigo.clear();
        FrmAdmCIG().LK_Empresa.clear();
        FrmAdmXMes().LK_Empresa.clear();
    }

    // Before the period 1 December 2023 to 31 January 2024: open parts of
    // +150 (ALFA), -80 (BETA) and 0 (settled), so 70,00 brought forward.
    // In it, on both ends and across the year's end: income 1000,50 settled
    // and 50,10 open; expense 300,25 of which 100 settled and 20 overpaid by
    // 5. After it, one more that counts nowhere.
    static QDate desde() { return QDate(2023, 12, 1); }
    static QDate hasta() { return QDate(2024, 1, 31); }
    void movimientosDelAnio()
    {
        insertar({
            {QDate(2023, 11, 10), "ALFA", 20000, 5000, "E", "EFECTIVO", "CP"},
            {QDate(2023, 11, 20), "BETA", 8000, 0, "S", "EFECTIVO", "NC"},
            {QDate(2023, 10, 5), "ALFA", 4000, 4000, "S", "EFECTIVO", "CT"},
            {QDate(2023, 12, 1), "ALFA", 100050, 100050, "E", "TRANSFERENCIA", "CT", "", "GENERAL", "F-1"},
            {QDate(2023, 12, 31), "BETA", 30025, 10000, "S", "CHEQUE", "CP", "", "GENERAL", "F-2", {}, "V", "REC",
             "12345678", "NACION"},
            {QDate(2024, 1, 1), "GAMA", 5010, 0, "E", "EFECTIVO", "NC", "", "GENERAL", "F-3"},
            {QDate(2024, 1, 31), "BETA", 2000, 2500, "S", "EFECTIVO", "CE", "", "GENERAL", "F-4"},
            {QDate(2024, 2, 1), "ALFA", 99999, 0, "E", "EFECTIVO", "NC"},
        });
    }

    // A summary shown as its opener shows it: the main window open, the
    // members set, then Show; the window active.
    template <class F>
    F& mostrar(F& f, const QDate& d, const QDate& h, qint16 optF, qint16 optE)
    {
        MDITalvenForm& mdi = MDITalven();
        mdi.Show();
        f.LK_FecDesde = d;
        f.LK_FecHasta = h;
        f.LK_OptFDef = optF;
        f.LK_OptEDef = optE;
        f.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window(), 2000));
        QCoreApplication::processEvents();
        return f;
    }
    FrmAdmXEmpForm& seleccion(const QString& empresa = QString(), qint16 optF = 1, qint16 optE = 0)
    {
        FrmAdmXEmp().LK_Codigo = empresa;
        return mostrar(FrmAdmXEmp(), desde(), hasta(), optF, optE);
    }
    FrmAdmCIGForm& comparativo(const QString& empresa = QString(), qint16 optF = 1, qint16 optE = 0)
    {
        FrmAdmCIG().LK_Empresa = empresa;
        return mostrar(FrmAdmCIG(), desde(), hasta(), optF, optE);
    }
    FrmAdmXMesForm& acumulado(qint16 optE = 0)
    {
        FrmAdmXMes().LK_Empresa = QString();
        return mostrar(FrmAdmXMes(), desde(), hasta(), 1, optE);
    }

    template <class T>
    static T* de(platform::Form& f, const QString& nombre)
    {
        return platform::control<T>(f, nombre);
    }
    static QString texto(platform::Form& f, const QString& nombre) { return de<QLineEdit>(f, nombre)->text(); }
    static QComboBox* filtro(platform::Form& f, const char* nombre) { return de<QComboBox>(f, QLatin1String(nombre)); }
    static platform::FlexGrid* grilla(platform::Form& f, int i = 0)
    {
        return de<platform::FlexGrid>(f, QStringLiteral("FlxGrd%1").arg(i));
    }
    static QStringList fila(platform::FlexGrid* g, int r)
    {
        QStringList t;
        for (int c = 0; c < g->Cols(); ++c)
            t << g->TextMatrix(r, c);
        return t;
    }
    static QStringList columnaGrilla(platform::FlexGrid* g, int c)
    {
        QStringList t;
        for (int r = 1; r < g->Rows(); ++r)
            t << g->TextMatrix(r, c);
        return t;
    }
    static int colorTexto(platform::FlexGrid* g, int r, int c)
    {
        g->setRow(r);
        g->setCol(c);
        return g->CellForeColor();
    }
    // The back colour a total box was last given.
    static QString fondo(platform::Form& f, const QString& nombre)
    {
        const QString hoja = de<QLineEdit>(f, nombre)->styleSheet();
        const qsizetype i = hoja.indexOf(QStringLiteral("background: "));
        return i < 0 ? QString() : hoja.mid(i + 12, 7);
    }
    // "70.00$" in the locale's decimal sign.
    static QString dinero(const char* t) { return QString::fromLatin1(t).replace(QLatin1Char('.'), QLocale().decimalPoint()); }
    static void opcion(platform::Form& f, const QString& nombre)
    {
        de<QRadioButton>(f, nombre)->click();
    }
};
