/*
 * Builds one shared benchmark data set: a temporary program folder whose main, general and large
 * databases are filled with contacts, activities, movements and materials. make() prepares the
 * folder, creates the large contacts database, then fills each table through insertRows.
 * insertRows opens a bare SQLCipher connection with bareOpen, inserts every row in one transaction
 * and draws row contents from a demo::Random seeded per table. dataSet() builds the set on its
 * first call and hands the same one to every later caller. Any failure ends the process through
 * fail.
 */
#include "bench_data.h"

#include "frame/program_folder.h"
#include "platform/db/database.h"
#include "platform/db/key_derivation.h"
#include "platform/db/text_functions.h"
#include "shared/conexion.h"
#include "support/demo/demo_data.h"

#include <QFile>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <sqlcipher/sqlite3.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace benchdata {

namespace {

// Every setup error ends here, so callers never need to handle a half-built data set; [[noreturn]]
// lets them go on as if each step succeeded.
[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "bench data: %s\n", qPrintable(why));
    std::exit(1);
}

// Maps a row value to a column type: invalid or null gives SQL NULL, Int and LongLong give an
// integer, and anything else is bound as its UTF-8 text.
void bind(sqlite3_stmt* s, int p, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(s, p);
    } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
        sqlite3_bind_int64(s, p, v.toLongLong());
    } else {
        const QByteArray t = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because the local array t is destroyed
        // when bind returns.
        sqlite3_bind_text(s, p, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
}

using RowMaker = std::function<QVariantList(int, demo::Random&)>;

// n rows of `columns` in one transaction, each made by `row`.
void insertRows(const QString& path, const QString& table, const QStringList& columns, int n, quint32 seed,
                const RowMaker& row)
{
    // The caller's row function decides the values; this builds the statement from the column
    // list. For three columns a, b, c it prepares "INSERT INTO T (a, b, c) VALUES (?1, ?2, ?3)".
    sqlite3* h = bareOpen(path);
    QStringList marks;
    for (int i = 1; i <= columns.size(); ++i)
        marks << QStringLiteral("?%1").arg(i);
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")))
                               .toUtf8();
    sqlite3_stmt* s = nullptr;
    // BEGIN comes before the loop so that all n inserts are committed once instead of each row
    // committing on its own.
    if (sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(h, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(h)));
    // One generator serves the whole table, so each row's values depend on every draw made for the
    // rows before it.
    demo::Random random(seed);
    for (int i = 0; i < n; ++i) {
        const QVariantList values = row(i, random);
        for (int c = 0; c < values.size(); ++c)
            bind(s, c + 1, values[c]);
        if (sqlite3_step(s) != SQLITE_DONE)
            fail(QStringLiteral("%1: %2").arg(table, QString::fromUtf8(sqlite3_errmsg(h))));
        // Resetting lets the one prepared statement run again for the next row.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

QString iso(const QDate& d) { return d.toString(Qt::ISODate); }
QString iso(const QTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); }

// Argentine-style landline: with draws 123 and 4567 it gives "011-4123-4567".
QString phone(demo::Random& r) { return QStringLiteral("011-4%1-%2").arg(r.between(100, 999)).arg(r.between(1000, 9999)); }

QString mail(const QString& nombre, const QString& apellido, int i)
{
    QString local = (nombre.left(1) + apellido).toLower();
    local.remove(QLatin1Char('\''));
    return QStringLiteral("%1%2@correo.com.ar").arg(local).arg(i % 97);
}

void fillContacts(const QString& path, int n, quint32 seed)
{
    const QStringList cols = QStringLiteral(
        "AGE_IDENT,AGE_APELLIDO,AGE_NOMBRE,AGE_SELIMP,AGE_CHKMAIL,AGE_CALLE,AGE_ALTURA,AGE_PISO,AGE_DPTO,"
        "AGE_CODPOS,AGE_LOCALI,AGE_PROV,AGE_PAIS,AGE_TELEF_PART,AGE_EMAIL_PART,AGE_CELU_PART,AGE_EMPRESA,"
        "AGE_CALLE_EMPR,AGE_ALTURA_EMPR,AGE_LOCALI_EMPR,AGE_TELEF_EMPR,AGE_EMAIL_EMPR,AGE_CUMPLE,AGE_NOTAS,"
        "AGE_IDAPLICA,AGE_FECALT,AGE_FECMOD").split(QLatin1Char(','));
    // Flag columns receive -1 or 0, and about 40 percent of contacts carry a full company block;
    // the rest leave those six columns NULL.
    insertRows(path, QStringLiteral("DContactos"), cols, n, seed, [](int i, demo::Random& r) {
        const QString nombre = r.pick(demo::nombres());
        const QString apellido = r.pick(demo::apellidos());
        // Registration dates fall within 3,600 days from the start of 2015, and the modification
        // date lies up to 400 days after it.
        const QDate alta = QDate(2015, 1, 1).addDays(r.between(0, 3600));
        const bool conEmpresa = r.chance(40);
        const QVariant nada;
        return QVariantList{
            // "ID" and five digits, as the program numbers them; past
            // 99,999 a six-digit form keeps the seven characters.
            i < 99999 ? QStringLiteral("ID%1").arg(i + 1, 5, 10, QLatin1Char('0'))
                      : QStringLiteral("I%1").arg(i + 1, 6, 10, QLatin1Char('0')),
            apellido, nombre, r.chance(10) ? -1 : 0,
            r.chance(30) ? -1 : 0, r.pick(demo::calles()), QString::number(r.between(1, 4999)),
            r.chance(50) ? QString::number(r.between(1, 20)) : QString(), r.chance(50) ? QStringLiteral("B") : QString(),
            QStringLiteral("C%1").arg(r.between(1000, 9999)), r.pick(demo::localidades()), r.pick(demo::provincias()),
            QStringLiteral("ARGENTINA"), phone(r), mail(nombre, apellido, i), QStringLiteral("15-%1-%2").arg(r.between(1000, 9999)).arg(r.between(1000, 9999)),
            conEmpresa ? QVariant(r.pick(demo::empresas())) : nada,
            conEmpresa ? QVariant(r.pick(demo::calles())) : nada,
            conEmpresa ? QVariant(QString::number(r.between(1, 4999))) : nada,
            conEmpresa ? QVariant(r.pick(demo::localidades())) : nada, conEmpresa ? QVariant(phone(r)) : nada,
            conEmpresa ? QVariant(QStringLiteral("info%1@empresa.com").arg(i)) : nada,
            r.chance(60) ? QVariant(iso(QDate(1940, 1, 1).addDays(r.between(0, 25000)))) : nada,
            r.chance(30) ? QVariant(QStringLiteral("Conocido de %1. Llamar por la tarde; prefiere correo.").arg(r.pick(demo::nombres()))) : nada,
            QStringLiteral("GENERAL"), iso(alta), iso(alta.addDays(r.between(0, 400)))};
    });
}

const QStringList kTipos = {QStringLiteral("Reunión"), QStringLiteral("Llamado"), QStringLiteral("Trámite"),
                            QStringLiteral("Cumpleaños"), QStringLiteral("Curso"), QStringLiteral("Médico")};
const QStringList kPrioridades = {QStringLiteral("Alta"), QStringLiteral("Media"), QStringLiteral("Baja")};
// Fixes how many activities share a day, and so how many days n activities span: 100,000 rows
// cover 5,000 days.
constexpr int kActivitiesPerDay = 20;

void fillActivities(const QString& path, const QDate& first, int n, quint32 seed)
{
    const QStringList cols = QStringLiteral(
        "ACT_FECHA,ACT_HORAD,ACT_HORAH,ACT_TIPOACT,ACT_ACTIVIDAD,ACT_PRIOR,ACT_NOAVISAR,ACT_TELEFONO,ACT_VINCULO,"
        "ACT_APELLI,ACT_IDAPLICA,ACT_DIA,ACT_MES,ACT_AÑO,ACT_SEM,ACT_FECDES,ACT_FECHAS,ACT_FECALT,ACT_FECMOD")
                                 .split(QLatin1Char(','));
    insertRows(path, QStringLiteral("DActividad"), cols, n, seed, [first](int i, demo::Random& r) {
        // Row i falls on day i / 20 and slot i % 20: i = 45 is two days after first, slot 5,
        // starting between 10:30:00 and 10:59:59.
        const QDate dia = first.addDays(i / kActivitiesPerDay);
        // Half-hour slots from 08:00, each start at its own second.
        const QTime desde = QTime(8, 0).addSecs((i % kActivitiesPerDay) * 1800 + r.between(0, 1799));
        const bool vinculada = r.chance(25);
        const QVariant nada;
        return QVariantList{iso(dia), iso(desde), iso(desde.addSecs(3600)), r.pick(kTipos),
                            QStringLiteral("%1 con %2 %3 por %4").arg(r.pick(kTipos), r.pick(demo::nombres()),
                                                                     r.pick(demo::apellidos()), r.pick(demo::empresas())),
                            r.pick(kPrioridades), r.chance(10) ? -1 : 0, phone(r),
                            vinculada ? QVariant(QStringLiteral("ID%1").arg(r.between(1, 10000), 5, 10, QLatin1Char('0'))) : nada,
                            vinculada ? QVariant(r.pick(demo::apellidos())) : nada,
                            vinculada ? QVariant(QStringLiteral("GENERAL")) : nada, dia.day(), dia.month(), dia.year(),
                            dia.weekNumber(), iso(dia), iso(dia), iso(dia.addDays(-r.between(0, 60))), iso(dia)};
    });
}

void fillMovements(const QString& path, int n, quint32 seed)
{
    const QStringList cols = QStringLiteral(
        "DADM_FECVTO,DADM_FECDOC,DADM_FECPAG,DADM_EMPRESA,DADM_TIPOMOV,DADM_TIPO,DADM_TIPDOC,DADM_DOCUM,"
        "DADM_IMPAPAG,DADM_IMPPAGADO,DADM_FOPA,DADM_MARCA,DADM_NOAVISAR,DADM_NOTAS,DADM_FECALT,DADM_HORALT,"
        "DADM_CUOTAS,DADM_CUOPAG,DADM_IMPCUOTA").split(QLatin1Char(','));
    insertRows(path, QStringLiteral("DAdmin"), cols, n, seed, [](int i, demo::Random& r) {
        // Integer division spreads the rows over 3,650 days: i = 99,999 gives 3,649 days after
        // 2016-01-01, so with the 100,000 rows make() asks for, each day holds 27 or 28 documents.
        const QDate doc = QDate(2016, 1, 1).addDays(i * 3650 / 100000);
        // between(500, 250000) times 100 in ten-thousandths: a draw of 1,234 stores 123,400, that
        // is 12.34.
        const qint64 importe = qint64(r.between(500, 250000)) * 100; // ten-thousandths
        // About 80 percent are paid: they get a payment date, the full amount as paid and one
        // instalment paid; unpaid rows get a NULL payment date and zeros.
        const bool pagado = r.chance(80);
        const QVariant nada;
        // The due date lies 5 to 30 days after the document date, and it is the column the
        // administration benchmarks filter and sort by.
        return QVariantList{iso(doc.addDays(r.between(5, 30))), iso(doc), pagado ? QVariant(iso(doc.addDays(r.between(1, 30)))) : nada,
                            r.pick(demo::empresas()), r.chance(20) ? QStringLiteral("I") : QStringLiteral("E"),
                            QStringLiteral("F"), QStringLiteral("FAC"), QStringLiteral("A-%1").arg(i + 1, 8, 10, QLatin1Char('0')),
                            importe, pagado ? importe : 0, QStringLiteral("Efectivo"), QString(), 0,
                            r.chance(15) ? QVariant(QStringLiteral("Pagado en la sucursal del centro")) : nada, iso(doc),
                            iso(QTime(9, 0).addSecs(r.between(0, 30000))), 1, pagado ? 1 : 0, importe};
    });
}

void fillMaterials(const QString& path, int n, quint32 seed)
{
    const QStringList cols = QStringLiteral(
        "DMAT_CODMAT,DMAT_TITULO,DMAT_TIPMAT,DMAT_ISBN,DMAT_EDITOR,DMAT_GENERO,DMAT_FECEDI,DMAT_AUTOR,"
        "DMAT_DURACION,DMAT_CANTIDAD,DMAT_INTRO,DMAT_PRESTADO,DMAT_FECALT,DMAT_FECMOD").split(QLatin1Char(','));
    insertRows(path, QStringLiteral("DMaterial"), cols, n, seed, [](int i, demo::Random& r) {
        // Registration dates fall within 4,000 days from the start of 2012, and the modification
        // date equals the registration date.
        const QDate alta = QDate(2012, 1, 1).addDays(r.between(0, 4000));
        return QVariantList{QStringLiteral("M%1").arg(i + 1, 6, 10, QLatin1Char('0')), r.pick(demo::titulos()),
                            r.chance(60) ? QStringLiteral("Libro") : QStringLiteral("Película"),
                            QStringLiteral("978-950-%1").arg(r.between(10000, 99999)), QStringLiteral("Sudamericana"),
                            QStringLiteral("Novela"), iso(QDate(1950, 1, 1).addDays(r.between(0, 26000))),
                            r.pick(demo::autores()), QString(), r.between(1, 3),
                            QStringLiteral("Edición de bolsillo, tapa blanda."), r.chance(5) ? -1 : 0, iso(alta), iso(alta)};
    });
}

// The order matters: the folder must be prepared before any path inside it is used, and the large
// database is created here because only its path is derived otherwise.
std::unique_ptr<DataSet> make()
{
    auto d = std::make_unique<DataSet>();
    if (!d->dir.isValid())
        fail(QStringLiteral("no temporary folder"));
    d->carpeta = d->dir.path() + QLatin1Char('/');
    QString error;
    if (!programfolder::prepare(d->carpeta, &error))
        fail(error);
    // The main and general databases are only named here; insertRows needs their tables to exist
    // already or it fails.
    d->principal = d->carpeta + QStringLiteral("Dbase/DBTalven15.mdb");
    d->general = d->carpeta + QStringLiteral("Ids/General.mdb");
    d->grande = d->carpeta + QStringLiteral("Ids/Grande.mdb");
    if (!db::createDatabase(d->grande, PasswordBases(), programfolder::categorySchema(), &error))
        fail(error);
    d->firstActivity = QDate(2012, 1, 1);
    std::fprintf(stderr, "making the data set in %s ...\n", qPrintable(d->carpeta));
    // Each table gets its own seed, 1 to 5, so the contents of one fill do not depend on the draws
    // of another.
    fillContacts(d->general, 10000, 1);
    fillContacts(d->grande, 100000, 2);
    fillActivities(d->principal, d->firstActivity, 100000, 3);
    fillMovements(d->principal, 100000, 4);
    fillMaterials(d->principal, 20000, 5);
    return d;
}

} // namespace

// The function-local static runs make() on the first call only; later calls return the same data
// set, which lives until the process exits.
const DataSet& dataSet()
{
    static const std::unique_ptr<DataSet> d = make();
    return *d;
}

// The caller owns the returned handle and must close it; an open failure exits instead of
// returning null.
sqlite3* bareOpen(const QString& path)
{
    sqlite3* h = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file fails here rather than being created empty and
    // unkeyed.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot open %1").arg(path));
    // The raw key is derived from PasswordBases(), the same secret used to create the large
    // database in make().
    const QByteArray key = db::rawKeyFor(PasswordBases());
    sqlite3_key(h, key.constData(), int(key.size()));
    // Registering the program's SQL functions lets statements on this bare connection call them.
    db::registerSqlFunctions(h);
    return h;
}

} // namespace benchdata
