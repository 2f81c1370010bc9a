// "Generar Plan de Actividades a partir de" a contact lists that contact's
// activities: those linked to its category and its identifier. Each
// category numbers its contacts from ID00001, so an activity of another
// category's contact with the same identifier, or one that merely mentions
// the identifier, is not the contact's.
#include "desktop_fixture.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/widgets/data_control.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QLabel>

namespace {

class PlanDelContacto : public DesktopFixture {};

} // namespace

TEST_F(PlanDelContacto, TheContactsPlanListsOnlyItsOwnActivities)
{
    // Trabajo's first contact by surname, and activities linked to an
    // identifier that both categories have.
    const QString contacto = valorCategoria(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO, AGE_NOMBRE"),
                                            QStringLiteral("AGE_IDENT"), QStringLiteral("Trabajo"));
    ASSERT_NE(valorCategoria(QStringLiteral("Select * From DContactos Where AGE_IDENT = '%1'").arg(contacto),
                             QStringLiteral("AGE_IDENT")),
              QStringLiteral("<none>"))
        << "GENERAL has no contact " << contacto.toStdString();
    {
        db::Database base = db::Database::open(carpeta() + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        ASSERT_TRUE(base.isSet());
        const struct {
            const char* actividad;
            const char* categoria;
            bool vinculada;
        } filas[] = {
            {"Plan de Trabajo", "TRABAJO", true},
            {"Plan de General", "GENERAL", true},
            {"Menciona el identificador sin vinculo", "GENERAL", false},
        };
        int dia = 0;
        for (const auto& fila : filas) {
            QString actividad = QString::fromLatin1(fila.actividad);
            if (!fila.vinculada)
                actividad += QLatin1Char(' ') + contacto;
            // One a day: a day and an hour hold one activity.
            base.execute(QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, "
                                        "ACT_PRIOR, ACT_NOAVISAR, ACT_IDAPLICA, ACT_VINCULO, ACT_FECDES, ACT_FECHAS) "
                                        "VALUES (#7-%1-2031#, #09:00:00#, 'TAREA', '%2', '0-Normal', False, '%3', %4, "
                                        "#7-%1-2031#, #7-%1-2031#)")
                             .arg(++dia)
                             .arg(actividad, QLatin1String(fila.categoria),
                                  fila.vinculada ? QStringLiteral("'%1'").arg(contacto) : QStringLiteral("Null")));
        }
    }

    // Contactos on Trabajo, through the category window.
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    ASSERT_NO_FATAL_FAILURE(cambiarCategoria(f, QStringLiteral("Trabajo.mdb")));
    ASSERT_EQ(ctl<QLabel>(f, QStringLiteral("LblIdent"))->text(), contacto);

    // The card's icon of the plan.
    QWidget* icono = ctl(f, QStringLiteral("Image4(0)"));
    ASSERT_TRUE(icono && icono->isVisible());
    clic(icono);
    platform::Form* planificador = ventanaAlFrente(QStringLiteral("FrmAdmActiv"));
    ASSERT_NE(planificador, nullptr);

    QStringList listadas;
    db::Recordset rs = ctl<platform::DataControl>(*planificador, QStringLiteral("DtActividad"))->Recordset();
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        while (!rs.Eof()) {
            listadas << rs.Fields(QStringLiteral("ACT_IDAPLICA")).Value().toString() + QLatin1Char('/')
                            + rs.Fields(QStringLiteral("ACT_VINCULO")).Value().toString() + QLatin1Char(' ')
                            + rs.Fields(QStringLiteral("ACT_ACTIVIDAD")).Value().toString();
            rs.MoveNext();
        }
    }
    EXPECT_EQ(listadas.join(QLatin1Char('\n')).toStdString(),
              (QStringLiteral("TRABAJO/") + contacto + QStringLiteral(" Plan de Trabajo")).toStdString());
}
