// Speed of the catalogue over a main database holding 20,000 materials:
// opening the catalogue form (load, activation and the first material on
// screen) and filling the summary grid with every material. Each figure is
// printed beside a bare SQLCipher baseline doing the same database work in
// the same run: the table's keys in order and the first row, and every row
// read in code order.
#include "catalogue/FrmAdmMat.h"
#include "catalogue/FrmMatXMat.h"
#include "catalogue/catalogue_wiring.h"
#include "frame/MDITalven.h"
#include "frame/ModForms.h"
#include "frame/frame_wiring.h"
#include "frame/program_folder.h"
#include "platform/db/key_derivation.h"
#include "platform/db/text_functions.h"
#include "platform/forms/forms_collection.h"
#include "platform/widgets/flexgrid.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/demo/demo_data.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kMateriales = 20000;

double medianMs(const std::function<void()>& antes, const std::function<void()>& medir, int veces)
{
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        antes();
        QElapsedTimer reloj;
        reloj.start();
        medir();
        t.push_back(reloj.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

sqlite3* abrirBare(const QString& ruta)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(ruta.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray clave = db::rawKeyFor(PasswordBases());
    sqlite3_key(h, clave.constData(), int(clave.size()));
    db::registerSqlFunctions(h);
    return h;
}

void leerTodo(sqlite3* h, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            (void)sqlite3_column_text(s, c);
    sqlite3_finalize(s);
}

// What opening the form asks of the database: the keys of every row in
// table order, then the first row whole.
void abrirBareCatalogo(const QString& ruta)
{
    sqlite3* h = abrirBare(ruta);
    leerTodo(h, "SELECT rowid FROM DMaterial");
    leerTodo(h, "SELECT * FROM DMaterial WHERE rowid = (SELECT min(rowid) FROM DMaterial)");
    sqlite3_close(h);
}

// What the summary reads: every row in code order.
void resumenBare(const QString& ruta)
{
    sqlite3* h = abrirBare(ruta);
    leerTodo(h, "SELECT * FROM DMaterial ORDER BY DMAT_CODMAT");
    sqlite3_close(h);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing_support::FakeServices fakes;
    fakes.dialogs.acceptInformationBoxes(true);

    QTemporaryDir dir;
    const QString carpeta = dir.path() + QStringLiteral("/");
    QString error;
    if (!programfolder::prepare(carpeta, &error)) {
        std::printf("program folder: %s\n", qPrintable(error));
        return 1;
    }
    FijarCarpetaPrograma(carpeta);
    {
        db::Database principal = db::Database::open(carpeta + QStringLiteral("Dbase/DBTalven15.mdb"), PasswordBases());
        demo::fillMateriales(principal, kMateriales, 2026);
        principal.close();
    }
    const QString ruta = carpeta + QStringLiteral("Dbase/DBTalven15.mdb");
    registerFrameProcedures();
    registerCatalogueProcedures();
    GL_Categoria = QStringLiteral("GENERAL");
    MDITalven().Show();

    const double abrir = medianMs([] { FrmAdmMat().Unload(); },
                                  [] {
                                      MostrarModulo(QStringLiteral("Catalogador"), &MDITalven());
                                      FrmAdmMat().Activar();
                                  },
                                  15);
    const double abrirBare = medianMs([] {}, [&] { abrirBareCatalogo(ruta); }, 15);

    FrmAdmMat().VerSeleccion(QString());
    FrmMatXMatForm& resumen = FrmMatXMat();
    const double llenar = medianMs([] {}, [&] { resumen.CmdOK_Click(); }, 7);
    const double llenarBare = medianMs([] {}, [&] { resumenBare(ruta); }, 7);
    const int filas = resumen.grilla() ? resumen.grilla()->Rows() - 1 : -1;

    std::printf("\nmaterials: %d, rows in the summary grid: %d\n", kMateriales, filas);
    std::printf("%-36s %12s %12s %8s %10s  %s\n", "figure", "catalogue ms", "bare ms", "ratio", "goal ms", "result");
    const struct {
        const char* que;
        double ms, bare, meta;
    } cifras[] = {
        {"open the catalogue", abrir, abrirBare, 200},
        {"fill the summary grid", llenar, llenarBare, 300},
    };
    for (const auto& r : cifras)
        std::printf("%-36s %12.2f %12.2f %7.2fx %10.1f  %s\n", r.que, r.ms, r.bare, r.ms / r.bare, r.meta,
                    r.ms < r.meta ? "ok" : "SLOW");
    for (platform::Form* form : platform::Forms.lastToFirst())
        form->Unload();
    return 0;
}
