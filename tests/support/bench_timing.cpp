#include "support/bench_timing.h"

#include "frame/program_folder.h"
#include "platform/db/key_derivation.h"
#include "platform/db/text_functions.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlcipher/sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench_support {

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
    sqlite3_exec(h, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    db::registerSqlFunctions(h);
    return h;
}

QString carpetaLlena(const QTemporaryDir& dir, const std::function<void(db::Database&)>& llenar)
{
    const QString carpeta = dir.path() + QStringLiteral("/");
    QString error;
    if (!programfolder::prepare(carpeta, &error)) {
        std::printf("program folder: %s\n", qPrintable(error));
        return QString();
    }
    FijarCarpetaPrograma(carpeta);
    const QString ruta = carpeta + QStringLiteral("Dbase/DBTalven15.mdb");
    db::Database principal = db::Database::open(ruta, PasswordBases());
    llenar(principal);
    principal.close();
    return ruta;
}

} // namespace bench_support
