// Speed of the database engine on the shipped schema filled with a heavy
// user's data (bench_data.h). Each figure runs the engine and a bare
// SQLCipher baseline doing the same reads, in the same run, and the summary
// prints both with their ratio beside the figure's budget.
#include "bench_data.h"

#include "platform/c_numbers.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/key_derivation.h"
#include "platform/db/recordset.h"
#include "frame/program_folder.h"
#include "shared/conexion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using benchdata::bareOpen;
using benchdata::dataSet;

db::Database openEngine(const QString& path) { return db::Database::open(path, PasswordBases()); }

// Reads every column of the row a bare statement stands on, the way the
// engine reads a field: numbers as numbers, the rest as UTF-16 text.
qint64 readColumns(sqlite3_stmt* s, std::initializer_list<int> only = {})
{
    qint64 n = 0;
    auto one = [&](int c) {
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER: n += sqlite3_column_int64(s, c); break;
        case SQLITE_FLOAT: n += qint64(sqlite3_column_double(s, c)); break;
        case SQLITE_NULL: break;
        default:
            sqlite3_column_text16(s, c);
            n += sqlite3_column_bytes16(s, c);
        }
    };
    if (only.size() == 0)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            one(c);
    else
        for (int c : only)
            one(c);
    return n;
}

qint64 readFields(db::Recordset& rs)
{
    qint64 n = 0;
    for (int i = 0; i < rs.FieldCount(); ++i)
        n += rs.Fields(i).Value().isNull() ? 0 : 1;
    return n;
}

// ---- the figures ------------------------------------------------------------

const QString kContactsOrdered = QStringLiteral("Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE");
const char* const kContactsOrderedBare = "SELECT * FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE";

// The contacts form on each move: every field of the new current row, by name.
struct CurrentRow {
    db::Database d = openEngine(dataSet().general);
    db::Recordset rs = d.openRecordset(kContactsOrdered);
    QStringList names;
    std::vector<qint64> keys; // the same rows in the same order, for the baseline
    sqlite3* bare = bareOpen(dataSet().general);
    sqlite3_stmt* byKey = nullptr;
    int next = 0;

    CurrentRow()
    {
        for (int i = 0; i < rs.FieldCount(); ++i)
            names << rs.Fields(i).Name();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(bare, "SELECT rowid FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            keys.push_back(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
        sqlite3_prepare_v2(bare, "SELECT * FROM DContactos WHERE rowid = ?1", -1, &byKey, nullptr);
    }
    ~CurrentRow()
    {
        sqlite3_finalize(byKey);
        sqlite3_close(bare);
    }
    qint64 engine()
    {
        rs.setAbsolutePosition(next);
        next = (next + 7) % rs.RecordCount();
        qint64 n = 0;
        for (const QString& f : std::as_const(names))
            n += rs.Fields(f).Value().isNull() ? 0 : 1;
        return n;
    }
    qint64 baseline()
    {
        sqlite3_bind_int64(byKey, 1, keys[size_t(next)]);
        next = (next + 7) % int(keys.size());
        qint64 n = 0;
        if (sqlite3_step(byKey) == SQLITE_ROW)
            n = readColumns(byKey);
        sqlite3_reset(byKey);
        return n;
    }
};

// Export and printing: every field of every contact, in surname order.
qint64 walkContactsEngine()
{
    db::Database d = openEngine(dataSet().general);
    db::Recordset rs = d.openRecordset(kContactsOrdered);
    qint64 n = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        n += readFields(rs);
    return n;
}

qint64 walkBare(const QString& path, const char* sql, std::initializer_list<int> columns = {})
{
    sqlite3* h = bareOpen(path);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    qint64 n = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        n += readColumns(s, columns);
    sqlite3_finalize(s);
    sqlite3_close(h);
    return n;
}

qint64 walkContactsBare() { return walkBare(dataSet().general, kContactsOrderedBare); }

// A grid over the same dynaset reads its rows by position without moving.
qint64 gridContactsEngine()
{
    db::Database d = openEngine(dataSet().general);
    db::Recordset rs = d.openRecordset(kContactsOrdered);
    qint64 n = 0;
    for (int i = 0; i < rs.RecordCount(); ++i)
        for (const db::Variant& v : rs.RowAt(i))
            n += v.isNull() ? 0 : 1;
    return n;
}

// The planner's month: the query, then the start time and the text of each.
const QString kMonth = QStringLiteral(
    "Select * From DActividad Where ACT_FECHA >= #3-1-2019# And ACT_FECHA <= #3-31-2019# Order by ACT_FECHA,ACT_HORAD");
const char* const kMonthBare =
    "SELECT * FROM DActividad WHERE ACT_FECHA >= '2019-03-01' AND ACT_FECHA <= '2019-03-31' ORDER BY ACT_FECHA, ACT_HORAD";

struct Month {
    db::Database d = openEngine(dataSet().principal);
    sqlite3* bare = bareOpen(dataSet().principal);
    ~Month() { sqlite3_close(bare); }
    qint64 engine()
    {
        db::Recordset rs = d.openRecordset(kMonth);
        qint64 n = 0;
        for (; !rs.Eof(); rs.MoveNext())
            n += rs.Fields(QStringLiteral("ACT_HORAD")).Value().toTime().second()
                + rs.Fields(QStringLiteral("ACT_ACTIVIDAD")).Value().toString().size();
        return n;
    }
    qint64 baseline()
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(bare, kMonthBare, -1, &s, nullptr);
        qint64 n = 0;
        while (sqlite3_step(s) == SQLITE_ROW)
            n += readColumns(s, {1, 4});
        sqlite3_finalize(s);
        return n;
    }
};

// Every activity, reading only its text (each row's dates are not needed).
qint64 walkActivitiesEngine()
{
    db::Database d = openEngine(dataSet().principal);
    db::Recordset rs = d.openRecordset(QStringLiteral("Select * From DActividad Order by ACT_FECHA,ACT_HORAD"));
    qint64 n = 0;
    for (; !rs.Eof(); rs.MoveNext())
        n += rs.Fields(QStringLiteral("ACT_ACTIVIDAD")).Value().toString().size();
    return n;
}

qint64 walkActivitiesBare()
{
    return walkBare(dataSet().principal, "SELECT * FROM DActividad ORDER BY ACT_FECHA, ACT_HORAD", {4});
}

// The alarm check, once a second: reopen the main database, three queries
// on the day and the start time, close.
const QString kCheck[3] = {
    QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]=#3-15-19# AND  NOT ACT_NOAVISAR AND [ACT_HORAD]=#10:00:00# Order by ACT_FECHA,ACT_HORAD"),
    QStringLiteral("Select * From DActividad WHERE ([ACT_FECHA]=#3-15-19# OR ([ACT_FECHA]=#3-16-19# AND ACT_HORAD < #01:00:00# )) AND NOT ACT_NOAVISAR AND ACT_HORAD=#10:01:00# Order by ACT_FECHA,ACT_HORAD"),
    QStringLiteral("Select * From DActividad WHERE(ACT_FECHA=#3-15-19# OR ([ACT_FECHA]=#3-16-19# AND ACT_HORAD < #01:00:00# )) AND NOT ACT_NOAVISAR AND ACT_HORAD=#10:05:00# Order by ACT_FECHA,ACT_HORAD")};
const char* const kCheckBare[3] = {
    "SELECT * FROM DActividad WHERE ACT_FECHA = '2019-03-15' AND NOT ACT_NOAVISAR AND ACT_HORAD = '10:00:00' ORDER BY ACT_FECHA, ACT_HORAD",
    "SELECT * FROM DActividad WHERE (ACT_FECHA = '2019-03-15' OR (ACT_FECHA = '2019-03-16' AND ACT_HORAD < '01:00:00')) AND NOT ACT_NOAVISAR AND ACT_HORAD = '10:01:00' ORDER BY ACT_FECHA, ACT_HORAD",
    "SELECT * FROM DActividad WHERE (ACT_FECHA = '2019-03-15' OR (ACT_FECHA = '2019-03-16' AND ACT_HORAD < '01:00:00')) AND NOT ACT_NOAVISAR AND ACT_HORAD = '10:05:00' ORDER BY ACT_FECHA, ACT_HORAD"};

qint64 checkEngine()
{
    db::Database d = openEngine(dataSet().principal);
    qint64 hits = 0;
    for (const QString& q : kCheck)
        hits += d.openRecordset(q).RecordCount() > 0;
    d.close();
    return hits;
}

qint64 checkBare()
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(dataSet().principal.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = db::rawKeyFor(PasswordBases());
    sqlite3_key(h, key.constData(), int(key.size()));
    qint64 hits = 0;
    for (const char* q : kCheckBare) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, q, -1, &s, nullptr);
        hits += sqlite3_step(s) == SQLITE_ROW;
        sqlite3_finalize(s);
    }
    sqlite3_close(h);
    return hits;
}

// A search over 100,000 contacts whose first match lies half way down, in
// a list that stands as it was read, as a form's list does until something
// is written. The write figures of this program write in between; the list
// is then read again, outside the timing, as a form would after a write.
struct Find {
    db::Database d = openEngine(dataSet().grande);
    db::Recordset rs = d.openRecordset(kContactsOrdered);
    quint64 readAt = db::writeGeneration();
    sqlite3* bare = bareOpen(dataSet().grande);
    ~Find() { sqlite3_close(bare); }
    void asRead()
    {
        if (readAt == db::writeGeneration())
            return;
        rs = d.openRecordset(kContactsOrdered);
        readAt = db::writeGeneration();
    }
    qint64 engine()
    {
        rs.FindFirst(QStringLiteral("AGE_APELLIDO >= 'M'"));
        return rs.AbsolutePosition();
    }
    qint64 baseline()
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(bare, "SELECT rowid FROM DContactos WHERE AGE_APELLIDO >= 'M' ORDER BY AGE_APELLIDO, AGE_NOMBRE LIMIT 1",
                           -1, &s, nullptr);
        sqlite3_step(s);
        const qint64 n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return n;
    }
};

// Writes on a file of their own: adding a contact by a recordset, and
// emptying the call log by an action query. Each write reaches the disk,
// as the program's do.
struct Writes {
    QString path = makeFile();
    db::Database d = openEngine(path);
    db::Recordset contacts = d.openRecordset(QStringLiteral("Select * From DContactos Where AGE_IDENT = ''"));
    sqlite3* bare = bareOpen(path);
    sqlite3_stmt* add = nullptr;
    int next = 0;

    static QString makeFile()
    {
        const QString path = dataSet().carpeta + QStringLiteral("Ids/Escritura.mdb");
        QString error;
        if (!db::createDatabase(path, PasswordBases(), programfolder::categorySchema(), &error))
            std::fprintf(stderr, "no file to write: %s\n", qPrintable(error));
        return path;
    }
    Writes()
    {
        sqlite3_prepare_v2(bare, "INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE) VALUES (?1, ?2, ?3)", -1,
                           &add, nullptr);
    }
    ~Writes()
    {
        sqlite3_finalize(add);
        sqlite3_close(bare);
    }
    QString ident() { return QStringLiteral("ID%1").arg(++next, 5, 10, QLatin1Char('0')); }
    qint64 addEngine()
    {
        contacts.AddNew();
        contacts.Fields(QStringLiteral("AGE_IDENT")).setValue(ident());
        contacts.Fields(QStringLiteral("AGE_APELLIDO")).setValue(QStringLiteral("ZETAPRUEBA"));
        contacts.Fields(QStringLiteral("AGE_NOMBRE")).setValue(QStringLiteral("Nueva"));
        contacts.Update();
        return next;
    }
    qint64 addBare()
    {
        const QByteArray id = ident().toUtf8();
        sqlite3_bind_text(add, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(add, 2, "ZETAPRUEBA", -1, SQLITE_STATIC);
        sqlite3_bind_text(add, 3, "Nueva", -1, SQLITE_STATIC);
        sqlite3_step(add);
        sqlite3_reset(add);
        return next;
    }
    // 2,000 calls in the log, written past the engine in one transaction.
    void fillLog()
    {
        sqlite3_exec(bare, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(bare, "INSERT INTO TLLamados (MRC_NOMBRE, MRC_FECHA, MRC_MOTIVO) VALUES ('PEREZ; Juan', '2019-03-15', ?1)",
                           -1, &s, nullptr);
        for (int i = 0; i < 2000; ++i) {
            sqlite3_bind_int(s, 1, i);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr);
    }
    qint64 emptyLogEngine() { return d.execute(QStringLiteral("Delete From TLLamados")); }
    qint64 emptyLogBare()
    {
        sqlite3_exec(bare, "DELETE FROM TLLamados", nullptr, nullptr, nullptr);
        return sqlite3_changes(bare);
    }
};

// ---- running them -----------------------------------------------------------

struct Figure {
    const char* name;
    std::function<qint64()> engine;
    std::function<qint64()> baseline;
    int runs;          // for the summary's medians
    double maxRatio;   // 0: no ratio budget
    double maxMs;      // 0: no time budget
    std::function<void()> before = {}; // run untimed before each call
};

std::vector<Figure> figures()
{
    static CurrentRow currentRow;
    static Month month;
    static Find find;
    static Writes writes;
    return {
        {"current row, 44 fields by name", [] { return currentRow.engine(); }, [] { return currentRow.baseline(); }, 2000, 2.0, 0},
        {"walk 10,000 contacts, all fields", walkContactsEngine, walkContactsBare, 9, 3.0, 0},
        {"grid rows of 10,000 contacts", gridContactsEngine, walkContactsBare, 9, 3.0, 0},
        {"month of activities, 2 fields", [] { return month.engine(); }, [] { return month.baseline(); }, 51, 3.0, 0},
        {"walk 100,000 activities, 1 field", walkActivitiesEngine, walkActivitiesBare, 3, 3.0, 0},
        {"reopen + alarm check (3 queries)", checkEngine, checkBare, 301, 1.5, 0},
        {"FindFirst over 100,000 contacts", [] { return find.engine(); }, [] { return find.baseline(); }, 31, 0, 2.0,
         [] { find.asRead(); }},
        {"AddNew + Update of a contact", [] { return writes.addEngine(); }, [] { return writes.addBare(); }, 201, 1.5, 0},
        {"Delete without Where, 2,000 calls", [] { return writes.emptyLogEngine(); },
         [] { return writes.emptyLogBare(); }, 21, 3.0, 0, [] { writes.fillLog(); }},
    };
}

// Median wall times of the engine and of the baseline, run in turns so
// that both meet the same machine load.
std::pair<double, double> medianMs(const Figure& f)
{
    std::vector<double> engine, bare;
    auto time = [&f](const std::function<qint64()>& fn) {
        if (f.before)
            f.before();
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(fn());
        return double(timer.nsecsElapsed()) / 1e6;
    };
    for (int i = 0; i < f.runs; ++i) {
        engine.push_back(time(f.engine));
        bare.push_back(time(f.baseline));
    }
    std::sort(engine.begin(), engine.end());
    std::sort(bare.begin(), bare.end());
    return {engine[engine.size() / 2], bare[bare.size() / 2]};
}

void summary(const std::vector<Figure>& all)
{
    std::printf("\n%-36s %12s %12s %8s %8s  %s\n", "figure (median)", "engine ms", "bare ms", "ratio", "budget", "result");
    for (const Figure& f : all) {
        const auto [engine, bare] = medianMs(f);
        const double ratio = engine / bare;
        const bool ok = (f.maxRatio == 0 || ratio <= f.maxRatio) && (f.maxMs == 0 || engine <= f.maxMs);
        char budget[32];
        if (f.maxRatio > 0)
            std::snprintf(budget, sizeof budget, "%.1fx", f.maxRatio);
        else
            std::snprintf(budget, sizeof budget, "%.0f ms", f.maxMs);
        std::printf("%-36s %12.4f %12.4f %7.2fx %8s  %s\n", f.name, engine, bare, ratio, budget, ok ? "met" : "NOT MET");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    platform::useCNumbersInFiles(); // as the program does once its application is made
    dataSet();
    const std::vector<Figure> all = figures();
    for (const Figure& f : all) {
        const QByteArray name = QByteArray(f.name).replace(' ', '_').replace(',', "");
        benchmark::RegisterBenchmark((name + "/engine").constData(),
                                     [&f](benchmark::State& st) {
                                         for (auto _ : st) {
                                             if (f.before) {
                                                 st.PauseTiming();
                                                 f.before();
                                                 st.ResumeTiming();
                                             }
                                             benchmark::DoNotOptimize(f.engine());
                                         }
                                     })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/bare").constData(),
                                     [&f](benchmark::State& st) {
                                         for (auto _ : st) {
                                             if (f.before) {
                                                 st.PauseTiming();
                                                 f.before();
                                                 st.ResumeTiming();
                                             }
                                             benchmark::DoNotOptimize(f.baseline());
                                         }
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary(all);
    return 0;
}
