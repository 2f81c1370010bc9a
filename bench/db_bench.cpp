// Speed of the database engine on generated data: the per-second reopen and
// check query of the main database, a dynaset over a whole contact category
// ordered by surname, and a FindFirst over it. Each figure is printed beside
// a bare SQLCipher baseline doing the same work in the same run.
#include "platform/db/database.h"
#include "platform/db/key_derivation.h"
#include "platform/db/recordset.h"
#include "platform/db/text_functions.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("bench-password");

const char* const kMainSchema = R"(
CREATE TABLE DActividad (
  ACT_ID COUNTER INTEGER NOT NULL UNIQUE,
  ACT_FECHA DATETIME TEXT,
  ACT_HORAD DATETIME TEXT,
  ACT_ASUNTO TEXT(60) COLLATE NOCASE_ES,
  ACT_REALIZADA YESNO INTEGER NOT NULL DEFAULT 0,
  ACT_NOAVISAR YESNO INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX DActividad_Fecha ON DActividad (ACT_FECHA, ACT_HORAD);
)";

const char* const kCategorySchema = R"(
CREATE TABLE DContactos (
  AGE_IDENT TEXT(10) COLLATE NOCASE_ES NOT NULL,
  AGE_APELLIDO TEXT(50) COLLATE NOCASE_ES,
  AGE_NOMBRE TEXT(50) COLLATE NOCASE_ES,
  AGE_NOTAS MEMO TEXT COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX DContactos_Ident ON DContactos (AGE_IDENT);
CREATE INDEX DContactos_Apellido ON DContactos (AGE_APELLIDO, AGE_NOMBRE);
)";

struct Data {
    QTemporaryDir dir;
    QString mainPath;
    QString categoryPath;
};

Data* data = nullptr;

sqlite3* bareOpen(const QString& path)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = db::rawKeyFor(kPassword);
    sqlite3_key(h, key.constData(), int(key.size()));
    return h;
}

void fill(const QString& path, const char* sql, int rows, const std::function<void(sqlite3_stmt*, int)>& bind)
{
    sqlite3* h = bareOpen(path);
    db::registerSqlFunctions(h);
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    for (int i = 0; i < rows; ++i) {
        bind(s, i);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

void bindText(sqlite3_stmt* s, int p, const QString& t)
{
    const QByteArray b = t.toUtf8();
    sqlite3_bind_text(s, p, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void makeData()
{
    data = new Data;
    data->mainPath = data->dir.filePath(QStringLiteral("DBTalven15.mdb"));
    data->categoryPath = data->dir.filePath(QStringLiteral("General.mdb"));
    db::createDatabase(data->mainPath, kPassword, QString::fromLatin1(kMainSchema));
    db::createDatabase(data->categoryPath, kPassword, QString::fromLatin1(kCategorySchema));
    const QDate first(2020, 1, 1);
    fill(data->mainPath,
         "INSERT INTO DActividad (ACT_ID, ACT_FECHA, ACT_HORAD, ACT_ASUNTO, ACT_REALIZADA) VALUES (?1, ?2, ?3, ?4, ?5)",
         100000, [&](sqlite3_stmt* s, int i) {
             sqlite3_bind_int(s, 1, i + 1);
             bindText(s, 2, first.addDays(i / 20).toString(Qt::ISODate));
             bindText(s, 3, QTime(8, 0).addSecs((i % 20) * 1800).toString(QStringLiteral("HH:mm:ss")));
             bindText(s, 4, QStringLiteral("Actividad %1").arg(i));
             sqlite3_bind_int(s, 5, (i % 3) ? 0 : -1);
         });
    const char* const surnames[] = {"García", "López", "Martínez", "Núñez", "Ñandú", "Pérez", "Álvarez",
                                    "Zapata", "Muñoz", "Rodríguez", "Bermúdez", "Ocampo", "ruiz"};
    fill(data->categoryPath, "INSERT INTO DContactos (AGE_IDENT, AGE_APELLIDO, AGE_NOMBRE) VALUES (?1, ?2, ?3)", 10000,
         [&](sqlite3_stmt* s, int i) {
             bindText(s, 1, QStringLiteral("ID%1").arg(i, 5, 10, QLatin1Char('0')));
             bindText(s, 2, QString::fromUtf8(surnames[i % 13]) + QString::number(i * 7919 % 10000));
             bindText(s, 3, QStringLiteral("Nombre %1").arg(i));
         });
    db::rawKeyFor(kPassword); // derived once per process, as the program does
}

const QString kCheckQuery = QStringLiteral(
    "Select * From DActividad WHERE [ACT_FECHA]=#3-15-2024# AND [ACT_HORAD]=#10:00:00# Order by ACT_FECHA, ACT_HORAD");

int engineCheck()
{
    db::Database d = db::Database::open(data->mainPath, kPassword);
    db::Recordset rs = d.openRecordset(kCheckQuery);
    int n = 0;
    if (!rs.Eof())
        n = rs.Fields(QStringLiteral("ACT_REALIZADA")).Value().toInt() + rs.RecordCount();
    d.close();
    return n;
}

int bareCheck()
{
    sqlite3* h = bareOpen(data->mainPath);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, "SELECT * FROM DActividad WHERE ACT_FECHA = '2024-03-15' AND ACT_HORAD = '10:00:00' ORDER BY ACT_FECHA, ACT_HORAD",
                       -1, &s, nullptr);
    int n = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        n += sqlite3_column_int(s, 4);
    sqlite3_finalize(s);
    sqlite3_close(h);
    return n;
}

struct Category {
    db::Database d;
    sqlite3* bare = nullptr;
    Category()
    {
        d = db::Database::open(data->categoryPath, kPassword);
        bare = bareOpen(data->categoryPath);
        db::registerSqlFunctions(bare);
    }
    ~Category() { sqlite3_close(bare); }
};

int engineDynaset(Category& c)
{
    db::Recordset rs = c.d.openRecordset(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE"));
    rs.MoveLast();
    return rs.RecordCount() + rs.Fields(0).Value().toString().size();
}

int bareDynaset(Category& c)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c.bare, "SELECT rowid FROM DContactos ORDER BY AGE_APELLIDO, AGE_NOMBRE", -1, &s, nullptr);
    int n = 0;
    qint64 last = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        last = sqlite3_column_int64(s, 0);
        ++n;
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(c.bare, "SELECT * FROM DContactos WHERE rowid = ?1", -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, last);
    sqlite3_step(s);
    n += sqlite3_column_bytes(s, 0);
    sqlite3_finalize(s);
    return n;
}

int engineFind(db::Recordset& rs)
{
    rs.FindFirst(QStringLiteral("AGE_APELLIDO >= 'M'"));
    return rs.AbsolutePosition();
}

int bareFind(Category& c)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c.bare,
                       "SELECT rowid FROM DContactos WHERE AGE_APELLIDO >= 'M' ORDER BY AGE_APELLIDO, AGE_NOMBRE LIMIT 1",
                       -1, &s, nullptr);
    sqlite3_step(s);
    const int n = int(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    return n;
}

// ---- Google Benchmark cases ---------------------------------------------------

void BM_ReopenAndCheck(benchmark::State& st) { for (auto _ : st) benchmark::DoNotOptimize(engineCheck()); }
void BM_ReopenAndCheckBare(benchmark::State& st) { for (auto _ : st) benchmark::DoNotOptimize(bareCheck()); }
void BM_DynasetMoveLast(benchmark::State& st)
{
    Category c;
    for (auto _ : st) benchmark::DoNotOptimize(engineDynaset(c));
}
void BM_DynasetMoveLastBare(benchmark::State& st)
{
    Category c;
    for (auto _ : st) benchmark::DoNotOptimize(bareDynaset(c));
}
void BM_FindFirst(benchmark::State& st)
{
    Category c;
    db::Recordset rs = c.d.openRecordset(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE"));
    for (auto _ : st) benchmark::DoNotOptimize(engineFind(rs));
}
void BM_FindFirstBare(benchmark::State& st)
{
    Category c;
    for (auto _ : st) benchmark::DoNotOptimize(bareFind(c));
}

BENCHMARK(BM_ReopenAndCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReopenAndCheckBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DynasetMoveLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DynasetMoveLastBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindFirstBare)->Unit(benchmark::kMillisecond);

// Median wall time of fn in milliseconds.
double medianMs(const std::function<void()>& fn, int runs)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void summary()
{
    Category c;
    db::Recordset rs = c.d.openRecordset(QStringLiteral("Select * From DContactos Order by AGE_APELLIDO,AGE_NOMBRE"));
    struct Row { const char* what; double engine; double bare; double goalMs; double maxRatio; };
    const Row rows[] = {
        {"reopen + check query", medianMs([] { engineCheck(); }, 400), medianMs([] { bareCheck(); }, 400), 1.0, 3.0},
        {"dynaset 10,000 contacts + MoveLast", medianMs([&] { engineDynaset(c); }, 30), medianMs([&] { bareDynaset(c); }, 30), 50.0, 0},
        {"FindFirst AGE_APELLIDO >= 'M'", medianMs([&] { engineFind(rs); }, 30), medianMs([&] { bareFind(c); }, 30), 20.0, 0},
    };
    std::printf("\nactivities: %d, contacts: %d, check query rows: %d\n",
                db::Database::open(data->mainPath, kPassword).openRecordset(QStringLiteral("DActividad")).RecordCount(),
                rs.RecordCount(),
                db::Database::open(data->mainPath, kPassword).openRecordset(kCheckQuery).RecordCount());
    std::printf("%-38s %12s %12s %8s %10s  %s\n", "figure", "engine ms", "bare ms", "ratio", "goal ms", "result");
    for (const Row& r : rows) {
        const double ratio = r.engine / r.bare;
        const bool ok = r.engine < r.goalMs && (r.maxRatio == 0 || ratio <= r.maxRatio);
        std::printf("%-38s %12.4f %12.4f %7.2fx %10.1f  %s%s\n", r.what, r.engine, r.bare, ratio, r.goalMs,
                    ok ? "ok" : "SLOW", r.maxRatio ? " (ratio goal <= 3x)" : "");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    makeData();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    delete data;
    return 0;
}
