// The call log's "Crear como Actividad" writes an activity about the call's
// own contact: the category and identifier the call was linked to, with
// that contact's surname; a call linked to nobody gives an activity linked
// to nobody. Whatever the planner was last opened on (another category's
// contact, by its card's plan) goes with neither.
#include "desktop_fixture.h"

#include "frame/ModForms.h"
#include "platform/db/database.h"
#include "platform/forms/forms_collection.h"
#include "platform/services/clock.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/toolbar.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class ActividadDelLlamado : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (HasFatalFailure())
            return;
        const QString primero = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE");
        m_deTrabajo = valorCategoria(primero, QStringLiteral("AGE_APELLIDO"), QStringLiteral("Trabajo"));
        // The call's contact: one of GENERAL, of another surname.
        m_llamado = valorCategoria(QStringLiteral("Select * From DContactos Where AGE_APELLIDO <> '%1' Order by AGE_IDENT DESC")
                                       .arg(m_deTrabajo),
                                   QStringLiteral("AGE_IDENT"));
        m_apellido = valorCategoria(QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(m_llamado),
                                    QStringLiteral("AGE_APELLIDO"));
        ASSERT_NE(m_llamado, QStringLiteral("<none>"));
        // Newest first: the linked call heads the call log, the other one
        // comes second.
        db::Database trabajo = db::Database::open(carpeta() + QStringLiteral("Ids/Trabajo.mdb"), PasswordBases());
        ASSERT_TRUE(trabajo.isSet());
        trabajo.execute(QStringLiteral("INSERT INTO TLLamados (MRC_TIPO, MRC_NOMBRE, MRC_TELEFONO, MRC_FECHA, MRC_HORA, "
                                       "MRC_MOTIVO, MRC_IDAPLICA, MRC_VINCULO) VALUES ('E', 'Vinculada', '4444-5555', "
                                       "#3-14-2031#, #11:30:00#, 'Presupuesto', 'GENERAL', '%1')")
                            .arg(m_llamado));
        trabajo.execute(QStringLiteral("INSERT INTO TLLamados (MRC_TIPO, MRC_NOMBRE, MRC_TELEFONO, MRC_FECHA, MRC_HORA, "
                                       "MRC_MOTIVO, MRC_IDAPLICA, MRC_VINCULO) VALUES ('E', 'Suelta', '4444-6666', "
                                       "#3-13-2031#, #11:30:00#, 'Consulta', 'TRABAJO', Null)"));
    }

    // The activity the call log's command stored for the call `nombre`:
    // its category, identifier and surname, "<null>" where empty or
    // without value.
    QString guardada(const QString& nombre)
    {
        const QString consulta =
            QStringLiteral("Select * From DActividad Where ACT_ACTIVIDAD Like 'LLAMAR:*%1*'").arg(nombre);
        const auto leer = [&](const char* campo) {
            const QString v = valorPrincipal(consulta, QLatin1String(campo));
            return v.isEmpty() ? QStringLiteral("<null>") : v;
        };
        return leer("ACT_IDAPLICA") + QLatin1Char('/') + leer("ACT_VINCULO") + QLatin1Char(' ') + leer("ACT_APELLI");
    }

    // The call log in front, from the planner's consultations bar.
    void abrirCuaderno(platform::Form& planificador)
    {
        clic(ctl<platform::Toolbar>(planificador, QStringLiteral("TBarCons"))->buttonWidget(8));
        platform::Form* cuaderno = nullptr;
        ASSERT_TRUE(esperar([&] {
            cuaderno = platform::Forms.byName(QStringLiteral("FrmLLamados"));
            return cuaderno && esLaActiva(*cuaderno) && tieneElTeclado(QApplication::activeWindow());
        })) << "the call log did not come up";
        calma();
    }

    // A right click on row `fila` of the call log, "Crear como Actividad":
    // the planner in front, adding the call's activity.
    platform::Form* empezarActividad(platform::Form& cuaderno, int fila)
    {
        auto* vista = ctl<QWidget>(cuaderno, QStringLiteral("DBGrid0"))->findChild<QAbstractItemView*>();
        EXPECT_NE(vista, nullptr);
        if (!vista || vista->model()->rowCount() <= fila) {
            ADD_FAILURE() << "the call log has no row " << fila;
            return nullptr;
        }
        clicEn(vista->viewport()->mapToGlobal(vista->visualRect(vista->model()->index(fila, 1)).center()),
               Qt::RightButton);
        elegirEnMenu(QStringLiteral("Crear como Actividad"));
        platform::Form* planificador = nullptr;
        const bool agregando = esperar([&] {
            planificador = formByName(QStringLiteral("FrmAdmActiv"));
            return planificador && planificador->IsLoaded() && esLaActiva(*planificador) && GL_ModoEdicion == 1;
        });
        EXPECT_TRUE(agregando) << "the planner did not start the activity: "
                               << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
        return agregando ? planificador : nullptr;
    }

    // The same, then a start time typed and OK in the planner.
    void crearActividad(platform::Form& cuaderno, int fila, const QString& hora)
    {
        platform::Form* planificador = empezarActividad(cuaderno, fila);
        ASSERT_NE(planificador, nullptr);
        clic(ctl<QComboBox>(*planificador, QStringLiteral("CmbHora")));
        teclas(QStringLiteral("{Ctrl+A}") + hora + QStringLiteral("{Tab}"));
        clic(ctl(*planificador, QStringLiteral("CmdOK")));
        ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
    }

    // The planner from TRABAJO's contacts through the module bar, its call
    // log, the linked call's activity begun and given up, then F2: a call
    // asks for one activity, and the next one starts empty (no number, no
    // link, no text of the call).
    void unaLlamadaUnaActividad()
    {
        platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
        ASSERT_NO_FATAL_FAILURE(cambiarCategoria(f, QStringLiteral("Trabajo.mdb")));
        clic(ctl<platform::Toolbar>(f, QStringLiteral("TBarMod"))->buttonWidget(1));
        platform::Form* inicio = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
        ASSERT_NE(inicio, nullptr);
        ASSERT_NO_FATAL_FAILURE(abrirCuaderno(*inicio));
        platform::Form* cuaderno = platform::Forms.byName(QStringLiteral("FrmLLamados"));
        platform::Form* planificador = empezarActividad(*cuaderno, 0);
        ASSERT_NE(planificador, nullptr);
        EXPECT_EQ(ctl<QComboBox>(*planificador, QStringLiteral("CmbTipoAct"))->currentText(), QStringLiteral("LLAMAR"));
        EXPECT_EQ(ctl<QLineEdit>(*planificador, QStringLiteral("TxtTelefono"))->text(), QStringLiteral("4444-5555"));
        EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblIdCnt"))->text(), m_llamado);

        clic(ctl(*planificador, QStringLiteral("CmdCancel")));
        ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
        teclas(QStringLiteral("{F2}"));
        ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 1; })) << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
        EXPECT_EQ(ctl<QLineEdit>(*planificador, QStringLiteral("TxtTelefono"))->text(), QString());
        EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblIdCnt"))->text(), QString());
        EXPECT_EQ(ctl<QLabel>(*planificador, QStringLiteral("LblApelli"))->text(), QString());
        EXPECT_FALSE(ctl<QPlainTextEdit>(*planificador, QStringLiteral("TxtActiv"))
                         ->toPlainText()
                         .contains(QStringLiteral("Vinculada")));
        clic(ctl(*planificador, QStringLiteral("CmdCancel")));
        ASSERT_TRUE(esperar([] { return GL_ModoEdicion == 0; })) << cajas().join(QLatin1Char('\n')).toStdString();
        calma();
        EXPECT_EQ(valorPrincipal(QStringLiteral("Select * From DActividad Where ACT_ACTIVIDAD Like '*Vinculada: Presupuesto*'"),
                                 QStringLiteral("ACT_ACTIVIDAD")),
                  QStringLiteral("<none>"));
    }

    QString m_deTrabajo; // the surname of the contact whose plan opens the planner first
    QString m_llamado;   // the GENERAL contact the call is linked to
    QString m_apellido;  // its surname
};

} // namespace

TEST_F(ActividadDelLlamado, TheActivityOfACallIsAboutTheCallsOwnContact)
{
    // Contactos on TRABAJO, and the plan of its first contact.
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    ASSERT_NO_FATAL_FAILURE(cambiarCategoria(f, QStringLiteral("Trabajo.mdb")));
    ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblApellido"))->text(), m_deTrabajo);
    clic(ctl(f, QStringLiteral("Image4(0)")));
    platform::Form* planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);

    // The call log, from the planner's consultations bar.
    ASSERT_NO_FATAL_FAILURE(abrirCuaderno(*planificador));
    platform::Form* cuaderno = platform::Forms.byName(QStringLiteral("FrmLLamados"));

    ASSERT_NO_FATAL_FAILURE(crearActividad(*cuaderno, 0, QStringLiteral("10:17:00")));
    EXPECT_EQ(guardada(QStringLiteral("Vinculada")).toStdString(),
              (QStringLiteral("GENERAL/") + m_llamado + QLatin1Char(' ') + m_apellido).toStdString());

    // The call log stayed open: the planner's button brings it back. The
    // call linked to nobody.
    ASSERT_NO_FATAL_FAILURE(abrirCuaderno(*planificador));
    ASSERT_NO_FATAL_FAILURE(crearActividad(*cuaderno, 1, QStringLiteral("10:19:00")));
    EXPECT_EQ(guardada(QStringLiteral("Suelta")).toStdString(), "TRABAJO/<null> <null>");
}

TEST_F(ActividadDelLlamado, ACallAsksForOneActivity)
{
    unaLlamadaUnaActividad();
}

// Nothing planned from today on: the list of the days is empty, and the
// call's activity comes all the same.
TEST_F(ActividadDelLlamado, ACallsActivityComesOnAPlannerWithNothingAhead)
{
    const QDate hoy = platform::today();
    ASSERT_NO_FATAL_FAILURE(ejecutarEnPrincipal(
        QStringLiteral("DELETE FROM DActividad WHERE ACT_FECHA >= #%1-%2-%3#").arg(hoy.month()).arg(hoy.day()).arg(hoy.year())));
    unaLlamadaUnaActividad();
}
