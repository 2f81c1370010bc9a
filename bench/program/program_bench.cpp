// The whole program over a heavy user's data (talven_demo --completa):
// the start to the first module form shown, opening each module form,
// moving to the next record in each, every reminder window of today and
// the coming days, and the resident memory with the five modules open at
// once. Each time is printed beside a bare SQLCipher baseline doing the
// same database work in the same run, and each figure beside its budget.
//
//   bench_program                  all figures
//   bench_program --arranque DIR   (internal) one start, timed by the parent
//   bench_program --arranque-bare DIR, --memoria DIR   (internal)
#include "support/full_data_set.h"
#include "program_bench.h"

#include "support/bench_timing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace fullbench {

void readAll(sqlite3* h, const char* sql, const QVariantList& params)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare query failed: %s\n%s\n", sqlite3_errmsg(h), sql);
        return;
    }
    for (int i = 0; i < params.size() && i < sqlite3_bind_parameter_count(s); ++i) {
        if (params[i].typeId() == QMetaType::Int || params[i].typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(s, i + 1, params[i].toLongLong());
        } else {
            const QByteArray t = params[i].toString().toUtf8();
            sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
    sqlite3_finalize(s);
}

bool elegida(const QString& parte)
{
    const QString solo = qEnvironmentVariable("BENCH_SOLO");
    return solo.isEmpty() || solo.contains(parte);
}

bool waitFor(const std::function<bool()>& listo, int ms)
{
    QElapsedTimer espera;
    espera.start();
    while (!listo() && espera.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return listo();
}

} // namespace fullbench

namespace {

using fullbench::Linea;

constexpr int kArranques = 5;

const char* const kModulos[] = {"contactos", "planificador", "aniversarios", "administración", "catálogo"};

void imprimir(const std::vector<Linea>& lineas)
{
    int ancho = 6;
    for (const Linea& l : lineas)
        ancho = std::max(ancho, int(l.que.toUtf8().size()));
    std::printf("\n%-*s %12s %12s %8s %10s  %s\n", ancho, "figure", "program", "bare", "ratio", "budget", "result");
    for (const Linea& l : lineas) {
        const QByteArray que = l.que.toUtf8();
        // Accented letters take two bytes but one column.
        const int relleno = ancho + (que.size() - int(l.que.size()));
        const QByteArray bare = l.bare > 0 ? QByteArray::number(l.bare, 'f', 2) : QByteArray("-");
        const QByteArray ratio = l.bare > 0 ? QByteArray::number(l.valor / l.bare, 'f', 2) + 'x' : QByteArray("-");
        const QByteArray meta = l.meta > 0 ? QByteArray::number(l.meta, 'f', 0) + ' ' + l.unidad : QByteArray("-");
        const char* resultado = l.meta <= 0 ? "-" : l.valor < l.meta ? "met" : "NOT MET";
        std::printf("%-*s %9.2f %-2s %12s %8s %10s  %s\n", relleno, que.constData(), l.valor, l.unidad,
                    bare.constData(), ratio.constData(), meta.constData(), resultado);
    }
}

int medirTodo(int& argc, char** argv)
{
    bench_support::BenchProgram programa(argc, argv);
    // The data set is spread around today: the program must see the day
    // the rows were made for.
    programa.fakes().clock.set(QDateTime::currentDateTime());
    std::unique_ptr<full_data::WorkingFolder> carpeta = full_data::workingCopy();
    if (!carpeta)
        return 1;
    std::vector<Linea> lineas;

    const double bareArranque = fullbench::elegida(QStringLiteral("start"))
        ? fullbench::medianLaunchMs({QStringLiteral("--arranque-bare"), carpeta->carpeta}, kArranques)
        : 0;
    for (int m = 1; m <= 5 && bareArranque > 0; ++m) {
        full_data::setStartModule(carpeta->carpeta, m);
        const double ms = fullbench::medianLaunchMs({QStringLiteral("--arranque"), carpeta->carpeta}, kArranques);
        lineas.push_back({QStringLiteral("start to the %1 form shown").arg(QString::fromUtf8(kModulos[m - 1])), ms,
                          bareArranque, 1000});
    }
    full_data::setStartModule(carpeta->carpeta, 1);

    fullbench::measureForms(carpeta->carpeta, lineas);

    double antes = 0, despues = 0;
    if (fullbench::elegida(QStringLiteral("memory")) && fullbench::measureMemory(carpeta->carpeta, &antes, &despues)) {
        lineas.push_back({QStringLiteral("memory, main window alone"), antes, 0, 0, "MB"});
        lineas.push_back({QStringLiteral("memory, the five modules open"), despues, 0, 150, "MB"});
    }
    imprimir(lineas);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString modo = argc > 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString carpeta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (modo == QLatin1String("--arranque"))
        return fullbench::childStart(argc, argv, carpeta);
    if (modo == QLatin1String("--arranque-bare"))
        return fullbench::childBareStart(carpeta);
    if (modo == QLatin1String("--memoria"))
        return fullbench::childMemory(argc, argv, carpeta);
    return medirTodo(argc, argv);
}
