#include "accessories/copia_verificada.h"

#include "platform/db/connection_pool.h"
#include "platform/db/database.h"
#include "platform/db/path_resolver.h"
#include "platform/db/recordset.h"
#include "shared/conexion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

bool RenombrarAtomico(const QString& desde, const QString& hacia)
{
    return std::rename(QFile::encodeName(desde).constData(), QFile::encodeName(hacia).constData()) == 0;
}

QStringList TablasBaseCategoria()
{
    return {QStringLiteral("DContactos"), QStringLiteral("TLLamados"), QStringLiteral("TInmediato"),
            QStringLiteral("TFavoritos")};
}

QStringList TablasBasePrincipal()
{
    return {QStringLiteral("DActividad"), QStringLiteral("DAniversario"), QStringLiteral("DAdmin"),
            QStringLiteral("DMaterial"), QStringLiteral("THMundo")};
}

bool EsBaseValida(const QString& ruta, const QStringList& tablas)
{
    db::Database base = db::Database::open(ruta, PasswordBases());
    if (!base.isSet())
        return false;
    bool valida = true;
    for (const QString& tabla : tablas) {
        try {
            db::Recordset rs = base.openRecordset(tabla);
            rs.Close();
        } catch (...) {
            valida = false;
            break;
        }
    }
    base.close();
    return valida;
}

namespace {

// Two names of one file: the same file when both exist, else the same
// path once letter case is resolved as the engine resolves it.
bool mismoArchivo(const QString& a, const QString& b)
{
    const QFileInfo fa(db::resolveCaseInsensitive(a)), fb(db::resolveCaseInsensitive(b));
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

QString temporalJunto(const QString& destino)
{
    const QFileInfo info(destino);
    return info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".")
                                       + QUuid::createUuid().toString(QUuid::Id128).left(12)
                                       + QStringLiteral(".tmp"));
}

// The copy under a temporary name beside destino, checked, then renamed
// over it; on failure the temporary file is removed.
FalloCopia copiarPorTemporal(const QString& origen, const QString& destino, const QStringList& tablas,
                             const RenombrarArchivo& renombrar)
{
    const QString temporal = temporalJunto(destino);
    auto descartar = [&](FalloCopia fallo) {
        QFile::remove(temporal);
        QFile::remove(temporal + QStringLiteral("-journal"));
        return fallo;
    };
    if (!db::copyDatabaseFile(origen, temporal))
        return descartar(FalloCopia::NoSeCopio);
    if (!EsBaseValida(temporal, tablas))
        return descartar(FalloCopia::NoEsBaseValida);
    if (!renombrar(temporal, destino))
        return descartar(FalloCopia::NoSeReemplazo);
    return FalloCopia::Ninguno;
}

} // namespace

FalloCopia CopiarBaseVerificada(const QString& origen, const QString& destino, const QStringList& tablas,
                                const RenombrarArchivo& renombrar)
{
    if (mismoArchivo(origen, destino))
        return FalloCopia::MismoArchivo;
    const FalloCopia fallo = copiarPorTemporal(origen, destino, tablas, renombrar);
    // The file replaced and the temporary one checked are gone from the
    // folder: no connection kept for reopening them may go on holding them.
    db::pool::dropStale();
    return fallo;
}
