/*
 * Fills DActividad with cantidad generated activities for demos and benchmarks. Row i is placed on
 * day i % dias, and i / dias gives its place within that day, so the days fill one round at a
 * time. Each row's type and text come from a randomly chosen template whose %1, %2 and %3 markers
 * are replaced by a name, a company and a surname. About a quarter of the rows also get a phone,
 * email, link id and surname. Rows are written through a single BulkWriter.
 */
#include "support/demo/demo_data.h"

#include "planner/activity_fields.h"
#include "platform/services/clock.h"

#include <QRegularExpression>
#include <QTime>

namespace demo {

namespace {

struct Plantilla {
    const char* tipo;
    const char* texto;
};

// What a household and a small office plan, by type.
const Plantilla kPlantillas[] = {
    {"REUNION", "Reunión de equipo en %2"},
    {"LLAMAR", "%1 %3: confirmar el presupuesto"},
    {"TAREA", "Preparar la declaración de la renta"},
    {"ENTREVISTA", "Entrevista con %1 %3 en %2"},
    {"EVENTO", "Feria del libro en el Retiro"},
    {"CUMPLEAÑOS", "Cumpleaños de %1: comprar regalo"},
    {"ENVIAR CORREO", "Enviar a %1 las fotos del viaje"},
    {"PGM-TV", "Documental sobre la Patagonia"},
    {"CURSO/EXAMEN", "Clase de inglés, unidad 7"},
    {"HACER HOY", "Pagar la cuota del gimnasio"},
    {"TAREA", "Llevar el coche a la revisión"},
    {"REUNION", "Junta de vecinos: obras del portal"},
    {"LLAMAR", "Llamar al fontanero por la caldera"},
};

// "0-Normal" is listed twice, so drawing from the four entries picks it about half the time.
const char* const kPrioridades[] = {"0-Normal", "0-Normal", "1-Media", "2-Alta"};

// "Ángela" -> "angela@correo.es".
QString correo(const QString& nombre)
{
    // NFD decomposition splits an accented letter into a base letter plus a combining mark. The
    // next line then removes the marks and every other character outside a-z.
    QString base = nombre.toLower().normalized(QString::NormalizationForm_D);
    base.remove(QRegularExpression(QStringLiteral("[^a-z]")));
    return base + QStringLiteral("@correo.es");
}

} // namespace

// The days spread from a little before today to a little after it (five
// years back and one ahead at full size); every day gets its rows at
// different start times, so the date-and-hour key never clashes.
void fillActividades(db::Database& principal, int cantidad, quint32 seed, int vinculables)
{
    // Zero or a negative count writes nothing and opens no writer.
    if (cantidad <= 0)
        return;
    Random r(seed);
    const QDate hoy = platform::today();
    const bool grande = cantidad > 1000;
    // More than 1000 rows span from four years before today to one year after it, both ends
    // included (the +1 below). Smaller counts use 21 days starting a week back.
    const QDate primero = grande ? hoy.addYears(-4) : hoy.addDays(-7);
    const int dias = grande ? int(primero.daysTo(hoy.addYears(1))) + 1 : 21;
    // This is a ceiling division: 50 rows over 21 days gives (50 + 20) / 21 = 3 rows per day.
    const int porDia = (cantidad + dias - 1) / dias;
    // A day's rows are spread over 14 hours (840 minutes). At 3 rows per day the step is 280
    // minutes, and it never drops below 1.
    const int paso = std::max(1, (14 * 60) / std::max(1, porDia)); // minutes between rows of a day

    BulkWriter escritor(principal);
    for (int i = 0; i < cantidad; ++i) {
        const QDate dia = primero.addDays(i % dias);
        const int orden = i / dias;
        // Times start at 07:00 and add one step per round. When the step exceeds 10 minutes, a
        // jitter of 0 to step/3 is added, rounded down to a multiple of 5. For a step of 280, the
        // second round starts between 700 and 790 minutes.
        const int minuto = 7 * 60 + orden * paso + (paso > 10 ? r.between(0, paso / 3) / 5 * 5 : 0);
        // The minute count is wrapped at 24 hours before it becomes a time.
        const QTime hora = QTime(0, 0).addSecs((minuto % (24 * 60)) * 60);
        const Plantilla& p = kPlantillas[r.between(0, int(std::size(kPlantillas)) - 1)];
        const QString nombre = r.pick(nombres());
        const QString apellido = r.pick(apellidos());
        const QString tipo = QString::fromUtf8(p.tipo);
        QString descripcion = QString::fromUtf8(p.texto);
        descripcion.replace(QStringLiteral("%1"), nombre)
            .replace(QStringLiteral("%2"), r.pick(empresas()))
            .replace(QStringLiteral("%3"), apellido);
        const bool vinculada = r.chance(25);
        // Only past days can be marked done, at a 70% chance; today and future days always stay
        // pending.
        const bool hecha = dia < hoy && r.chance(70);
        // The time is written between # marks, the date-literal form this SQL expects.
        const QString horaTexto = QStringLiteral("#") + hora.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("#");
        // The year column is bracketed because its name has a non-ASCII letter. ACT_FECALT is set
        // 1 to 30 days before the activity. The link id is zero-padded to five digits, so 42
        // becomes "ID00042".
        escritor.execute(
            QStringLiteral("INSERT INTO DActividad (ACT_FECHA, ACT_HORAD, ACT_TIPOACT, ACT_ACTIVIDAD, ACT_PRIOR, "
                           "ACT_NOAVISAR, ACT_TELEFONO, ACT_EMAIL, ACT_VINCULO, ACT_APELLI, ACT_IDAPLICA, ACT_DIA, "
                           "ACT_MES, [ACT_AÑO], ACT_SEM, ACT_FECDES, ACT_FECHAS, ACT_FECALT) VALUES (")
            + fecha(dia) + QStringLiteral(", ") + horaTexto + QStringLiteral(", ") + demo::texto(tipo) + QStringLiteral(", ")
            + demo::texto(tipo + QStringLiteral(":  ") + descripcion) + QStringLiteral(", ")
            + demo::texto(QString::fromLatin1(kPrioridades[r.between(0, 3)])) + QStringLiteral(", ")
            + (hecha ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral(", ")
            + (vinculada ? demo::texto(QStringLiteral("91 %1 %2").arg(r.between(100, 999)).arg(r.between(1000, 9999)))
                         : QStringLiteral("Null"))
            + QStringLiteral(", ")
            + (vinculada ? demo::texto(correo(nombre)) : QStringLiteral("Null"))
            + QStringLiteral(", ")
            + (vinculada ? demo::texto(QStringLiteral("ID%1").arg(r.between(1, vinculables), 5, 10, QLatin1Char('0')))
                         : QStringLiteral("Null"))
            + QStringLiteral(", ") + (vinculada ? demo::texto(apellido) : QStringLiteral("Null")) + QStringLiteral(", ")
            + demo::texto(QStringLiteral("GENERAL")) + QStringLiteral(", ") + QString::number(dia.day())
            + QStringLiteral(", ") + QString::number(dia.month()) + QStringLiteral(", ") + QString::number(dia.year())
            + QStringLiteral(", ") + QString::number(activityWeek(dia)) + QStringLiteral(", ") + fecha(dia)
            + QStringLiteral(", ") + fecha(dia) + QStringLiteral(", ") + fecha(dia.addDays(-r.between(1, 30)))
            + QStringLiteral(")"));
    }
}

} // namespace demo
