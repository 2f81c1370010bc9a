/*
 * Fills the contacts table of one category database under Ids/. Contacts are numbered from ID00001
 * in creation order and get random names, addresses, phones, e-mail, company, birth date and
 * notes, plus an occasional link back to an earlier contact. Every locality drawn is collected and
 * then offered to the localities table once, and names the table rejects are skipped. All inserts
 * share one BulkWriter, whose block ends before the database is closed so that its commit runs on
 * an open connection.
 */
#include "support/demo/demo_data.h"

#include "platform/db/dberror.h"
#include "platform/services/clock.h"
#include "shared/conexion.h"

#include <QSet>
#include <stdexcept>

namespace demo {

namespace {

const QStringList& provinciasDelForm()
{
    static const QStringList l = QStringLiteral(
        "BUENOS AIRES,CORDOBA,SANTA FE,MENDOZA,TUCUMAN,SALTA,NEUQUEN,ENTRE RIOS,MISIONES,RIO NEGRO")
                                     .split(QLatin1Char(','));
    return l;
}

// An address part of an e-mail: no accents, no blanks, lower case.
QString sinAcentos(const QString& s)
{
    // Decomposing first splits an accented letter into its base letter and a combining mark. The
    // ASCII test then drops the mark, blanks and punctuation, so "José María" gives "josemaria".
    QString r;
    for (const QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128)
            r += c.toLower();
    return r;
}

QString telefono(Random& r, const char* prefijo)
{
    // Yields the prefix, then 4xxx, then four more digits, for instance "011-4123-5678"; the
    // chained arg() calls fill %1, %2 and %3 in turn.
    return QStringLiteral("%1-%2-%3")
        .arg(QLatin1String(prefijo))
        .arg(r.between(4000, 4999))
        .arg(r.between(1000, 9999));
}

// Both arguments are evaluated before the call, so the random draws behind the value are spent
// even when present is false.
QString orNull(bool present, const QString& value) { return present ? texto(value) : QStringLiteral("Null"); }

} // namespace

// Contacts with surnames in upper case and first names capitalised, as the
// contacts form saves them; identifiers ID00001 upwards in the order made.
// Most have a phone, many a mobile and e-mail, some a company, a birth
// date, notes or a link to another contact.
void fillContactos(const QString& carpeta, const QString& categoria, int cantidad, quint32 seed)
{
    // A zero or negative count returns before the database is opened.
    if (cantidad <= 0)
        return;
    db::Database base = db::Database::open(carpeta + QStringLiteral("Ids/") + categoria + QStringLiteral(".mdb"),
                                           PasswordBases());
    if (!base)
        throw std::runtime_error("no se pudo abrir la categoría");
    Random r(seed);
    const QDate hoy = platform::today();
    {
        BulkWriter escritor(base);
        // A set, so each locality is offered once however many contacts share it.
        QSet<QString> usadas;
        for (int i = 1; i <= cantidad; ++i) {
            const QString apellido = r.pick(apellidos()).toUpper();
            const QString nombre = r.pick(nombres());
            const QString localidad = r.pick(localidades());
            usadas.insert(localidad);
            const bool conEmpresa = r.chance(40);
            const bool conMail = r.chance(70);
            // The address is built for every contact without any draw, and it is used only when
            // conMail holds.
            const QString mail = sinAcentos(nombre) + QLatin1Char('.') + sinAcentos(apellido) + QStringLiteral("@correo.com.ar");
            const QDate alta = hoy.addDays(-r.between(30, 3000));
            // A link points only to an earlier contact, from ID00001 to the one before i. The
            // first contact has none, and short-circuiting skips its chance draw. For i = 5 the
            // target is one of ID00001 to ID00004.
            const QString vinculo = i > 1 && r.chance(8) ? QStringLiteral("ID%1").arg(r.between(1, i - 1), 5, 10, QLatin1Char('0'))
                                                         : QString();
            // Placeholders %1 to %26 are filled by three multi-argument arg() calls of 9, 9 and 8
            // values. Each call replaces the lowest-numbered placeholders left, so the values must
            // follow the column list exactly. Birth days are drawn from 1 to 28 so that any month
            // gives a valid date. The link's category and target columns are both Null when there
            // is no link.
            escritor.execute(
                QStringLiteral("INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE, AGE_SELIMP, AGE_CHKMAIL, "
                               "AGE_CALLE, AGE_ALTURA, AGE_PISO, AGE_DPTO, AGE_CODPOS, AGE_LOCALI, AGE_PROV, AGE_PAIS, "
                               "AGE_TELEF_PART, AGE_EXTEN_PART, AGE_EMAIL_PART, AGE_CELU_PART, AGE_EMPRESA, "
                               "AGE_TELEF_EMPR, AGE_EMAIL_EMPR, AGE_CUMPLE, AGE_NOTAS, AGE_FECALT, AGE_FECMOD, "
                               "AGE_IDAPLICA, AGE_VINCULO) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, "
                               "%13, %14, %15, %16, %17, %18, %19, %20, %21, %22, %23, %24, %25, %26)")
                    .arg(texto(QStringLiteral("ID%1").arg(i, 5, 10, QLatin1Char('0'))), texto(apellido), texto(nombre),
                         r.chance(80) ? QStringLiteral("True") : QStringLiteral("False"),
                         conMail ? QStringLiteral("True") : QStringLiteral("False"),
                         texto(r.pick(calles())), texto(QString::number(r.between(100, 4999))),
                         orNull(r.chance(40), QString::number(r.between(1, 14))),
                         orNull(r.chance(40), QString(QChar(u'A' + r.between(0, 7)))))
                    .arg(texto(QString::number(r.between(1000, 9499))), texto(localidad),
                         texto(r.pick(provinciasDelForm())), texto(QStringLiteral("ARGENTINA")),
                         orNull(r.chance(90), telefono(r, "011")), orNull(r.chance(10), QString::number(r.between(10, 99))),
                         orNull(conMail, mail), orNull(r.chance(75), telefono(r, "15")),
                         orNull(conEmpresa, r.pick(empresas())))
                    .arg(orNull(conEmpresa, telefono(r, "011")),
                         orNull(conEmpresa && r.chance(60), sinAcentos(nombre) + QStringLiteral("@empresa.com.ar")),
                         r.chance(60) ? fecha(QDate(r.between(1940, 2005), r.between(1, 12), r.between(1, 28)))
                                      : QStringLiteral("Null"),
                         orNull(r.chance(25), QStringLiteral("Conocido de ") + r.pick(nombres())
                                                  + QStringLiteral(". Llamar después de las 18 hs.")),
                         fecha(alta), fecha(alta.addDays(r.between(0, 25))),
                         orNull(!vinculo.isEmpty(), categoria), orNull(!vinculo.isEmpty(), vinculo)));
        }
        // A category copied from another already has some of the names.
        for (const QString& localidad : usadas) {
            // Each name is inserted on its own, so a rejected one skips only that name and the
            // loop goes on.
            try {
                escritor.execute(QStringLiteral("INSERT INTO TLocalidades (TLOC_NOMBRE, TLOC_MAPA, TLOC_CAMBIAR) "
                                                "VALUES (%1, False, True)")
                                     .arg(texto(localidad)));
            } catch (const db::DbError&) {
            }
        }
    }
    // Closing comes after the writer's block ends, because the writer commits only while the
    // database is open.
    base.close();
}

} // namespace demo
