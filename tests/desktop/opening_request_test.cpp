// Each opening of a module asks for what it asks, and nothing of an earlier
// opening goes with it: a contact's plan links the activities of that
// opening to the contact, and an opening from the Archivo menu after it
// links them to nobody; a contact's linked view lists the contact's
// activities whether or not anything lies ahead, and the next opening of
// the planner lists the days again, not that contact.
#include "desktop_fixture.h"

#include "platform/db/recordset.h"
#include "platform/services/clock.h"
#include "platform/widgets/data_control.h"
#include "platform/widgets/toolbar.h"
#include "shared/globales.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

class UnaAperturaUnPedido : public DesktopFixture {
protected:
    // An activity of the day and hour given, linked to `vinculo` of
    // GENERAL (none when empty).
    void agregarActividad(const QDate& dia, const QString& texto, const QString& vinculo)
    {
        const QString fecha = QStringLiteral("#%1-%2-%3#").arg(dia.month()).arg(dia.day()).arg(dia.year());
        ejecutarEnPrincipal(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, ACT_PRIOR, "
                                "ACT_NOAVISAR, ACT_IDAPLICA, ACT_VINCULO, ACT_FECDES, ACT_FECHAS) VALUES (%1, "
                                "#09:00:00#, 'TAREA', 'TAREA:  %2', '0-Normal', False, 'GENERAL', %3, %1, %1)")
                     .arg(fecha, texto, vinculo.isEmpty() ? QStringLiteral("Null") : QLatin1Char('\'') + vinculo + QLatin1Char('\'')));
    }

    // What the planner lists, one "identifier description" a row.
    static QStringList listadas(platform::Form& planificador)
    {
        QStringList filas;
        db::Recordset rs = ctl<platform::DataControl>(planificador, QStringLiteral("DtActividad"))->Recordset();
        if (rs.RecordCount() == 0)
            return filas;
        rs.MoveFirst();
        while (!rs.Eof()) {
            const QString vinculo = rs.Fields(QStringLiteral("ACT_VINCULO")).Value().toString();
            filas << (vinculo.isEmpty() ? QStringLiteral("-") : vinculo) + QLatin1Char(' ')
                         + rs.Fields(QStringLiteral("ACT_ACTIVIDAD")).Value().toString();
            rs.MoveNext();
        }
        return filas;
    }

    // The planner's Salir, and the contacts in front again.
    void salirDelPlanificador(platform::Form& planificador, platform::Form& contactos)
    {
        clic(ctl(planificador, QStringLiteral("CmdSalir")));
        ASSERT_TRUE(esperar([&] {
            return !planificador.IsLoaded() && esLaActiva(contactos) && tieneElTeclado(QApplication::activeWindow());
        })) << "the planner did not close: " << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
    }
};

} // namespace

TEST_F(UnaAperturaUnPedido, TheArchivoMenuAfterAContactsPlanLinksANewActivityToNobody)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    const QString primero = ctl<QLabel>(f, QStringLiteral("LblIdent"))->text();
    ASSERT_GE(ctl<QLabel>(f, QStringLiteral("Label23"))->text().size(), 2) << "the first contact has no phone";

    // The first contact's plan, each of its new activities linked to it.
    clic(ctl(f, QStringLiteral("Image4(0)")));
    platform::Form* planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblIdCnt"))->text(), primero);
    clic(ctl(*planificador, QStringLiteral("CmdCancel")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    ASSERT_NO_FATAL_FAILURE(salirDelPlanificador(*planificador, f));

    // Another contact, and the planner from the Archivo menu.
    clic(ctl(f, QStringLiteral("CmdSig")));
    ASSERT_TRUE(esperar([&] { return ctl<QLabel>(f, QStringLiteral("LblIdent"))->text() != primero; }));
    calma();
    teclas(QStringLiteral("{Ctrl+F2}"));
    planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);
    teclas(QStringLiteral("{F2}"));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblIdCnt"))->text(), QString());
    EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblApelli"))->text(), QString());
    EXPECT_EQ(ctl<QLineEdit>(*planificador, QStringLiteral("TxtTelefono"))->text(), QString());

    // Stored as a person typed it: linked to nobody, stamped with the
    // current category as every unlinked activity is.
    clic(ctl<QComboBox>(*planificador, QStringLiteral("CmbHora")));
    teclas(QStringLiteral("{Ctrl+A}06:40:00{Tab}"));
    clic(ctl(*planificador, QStringLiteral("CmdOK")));
    ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
    calma();
    const QString guardada = QStringLiteral("Select * From DActividad Where ACT_HORAD = #06:40:00#");
    EXPECT_EQ(valorPrincipal(guardada, QStringLiteral("ACT_VINCULO")), QStringLiteral("<null>"));
    EXPECT_EQ(valorPrincipal(guardada, QStringLiteral("ACT_APELLI")), QStringLiteral("<null>"));
    EXPECT_EQ(valorPrincipal(guardada, QStringLiteral("ACT_TELEFONO")), QStringLiteral("<null>"));
    EXPECT_EQ(valorPrincipal(guardada, QStringLiteral("ACT_IDAPLICA")), QStringLiteral("GENERAL"));
}

TEST_F(UnaAperturaUnPedido, ALinkedViewWithNothingAheadListsThePastAndEndsWithItsOpening)
{
    // Nothing planned from today on; two past activities of the first
    // contact, one of another.
    const QString primero = valorCategoria(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"),
                                           QStringLiteral("AGE_IDENT"));
    const QString otro = valorCategoria(
        QStringLiteral("Select * From DContactos Where AGE_IDENT <> '%1' Order by AGE_IDENT").arg(primero),
        QStringLiteral("AGE_IDENT"));
    const QDate hoy = platform::today();
    ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(QStringLiteral("DELETE FROM DActividad WHERE ACT_FECHA >= #%1-%2-%3#")
                                         .arg(hoy.month())
                                         .arg(hoy.day())
                                         .arg(hoy.year())));
    ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(QStringLiteral("UPDATE DActividad SET ACT_VINCULO = Null")));
    ASSERT_NO_FATAL_FAILURE(agregarActividad(hoy.addDays(-30), QStringLiteral("Primera del contacto"), primero));
    ASSERT_NO_FATAL_FAILURE(agregarActividad(hoy.addDays(-20), QStringLiteral("Segunda del contacto"), primero));
    ASSERT_NO_FATAL_FAILURE(agregarActividad(hoy.addDays(-10), QStringLiteral("De otro contacto"), otro));

    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text(), primero);
    clic(ctl(f, QStringLiteral("LblIdent")));
    QWidget* boton = ctl(f, QStringLiteral("CmdVincActiv"));
    ASSERT_TRUE(boton && esperar([&] { return boton->isVisible() && boton->isEnabled(); }, 3000));
    clic(boton);
    platform::Form* planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);
    EXPECT_EQ(listadas(*planificador).join(QLatin1String(" | ")).toStdString(),
              (primero + QStringLiteral(" TAREA:  Segunda del contacto | ") + primero
               + QStringLiteral(" TAREA:  Primera del contacto"))
                  .toStdString());
    ASSERT_NO_FATAL_FAILURE(salirDelPlanificador(*planificador, f));

    // Something ahead now; the planner from the module bar (where it comes
    // first in the contacts) lists the days from today on, and no
    // contact's links.
    ASSERT_NO_FATAL_FAILURE(agregarActividad(hoy.addDays(2), QStringLiteral("Por delante"), QString()));
    clic(ctl<platform::Toolbar>(f, QStringLiteral("TBarMod"))->buttonWidget(1));
    planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);
    EXPECT_EQ(listadas(*planificador).join(QLatin1String(" | ")).toStdString(), "- TAREA:  Por delante");
    EXPECT_NE(ctl<QComboBox>(*planificador, QStringLiteral("CmbBusca"))->currentText(), primero);
}
