#include "shared/ModOpen.h"

#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/vinculo_contacto.h"

#include "platform/db/path_resolver.h"

#include <QFileInfo>

namespace {

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool esCarpetaCategorias(const QString& subcarpeta)
{
    return subcarpeta.compare(QLatin1String("Ids"), Qt::CaseInsensitive) == 0;
}

} // namespace

void AbrirBase(db::Database& db, const QString& nombre, const QString& subcarpeta, const QString& carpeta)
{
    // The program folder already ends in "/" (also when it is the root), so
    // no separator is ever doubled.
    if (!carpeta.isEmpty())
        GL_CarpetaBase = withSeparator(carpeta);
    else if (!subcarpeta.isEmpty())
        GL_CarpetaBase = withSeparator(CarpetaPrograma()) + subcarpeta + QLatin1Char('/');
    else
        GL_CarpetaBase = withSeparator(CarpetaPrograma()) + QStringLiteral("Dbase/");
    GL_ArchivoBase = nombre + QStringLiteral(".mdb");
    GL_RutaBase = GL_CarpetaBase + GL_ArchivoBase;
    // A category is the file its name names for every window (blanks at the
    // ends aside, as links compare it): when that is not the file the path
    // just described reaches, the path names that file, so the handle and
    // every data control bound to GL_RutaBase open the same one.
    if (carpeta.isEmpty() && esCarpetaCategorias(subcarpeta)) {
        const QString archivo = ArchivoParaCategoria(nombre);
        if (!archivo.isEmpty() && QFileInfo(db::resolveCaseInsensitive(GL_RutaBase)) != QFileInfo(archivo)) {
            GL_ArchivoBase = QFileInfo(archivo).fileName();
            GL_RutaBase = GL_CarpetaBase + GL_ArchivoBase;
        }
    }

    // A set handle is kept even when it refers to another file than the
    // one just described; one whose connection has ended is opened again.
    if (db.isOpen())
        return;
    try {
        db = db::Database::open(GL_RutaBase, PasswordBases());
    } catch (...) {
        db = db::Database();
    }
}

QString ArchivoDeBase(const QString& nombre, const QString& subcarpeta)
{
    const QString ruta = db::resolveCaseInsensitive(withSeparator(CarpetaPrograma()) + subcarpeta + QLatin1Char('/')
                                                    + nombre + QStringLiteral(".mdb"));
    return QFileInfo(ruta).isFile() ? ruta : QString();
}

bool CategoriaDisponible(const QString& categoria)
{
    if (categoria.trimmed().isEmpty())
        return false;
    const QString archivo = ArchivoDeCategoria(categoria);
    return !archivo.isEmpty() && db::Database::open(archivo, PasswordBases()).isSet();
}

void AbrirConsulta(db::Database db, db::Recordset& rs, const QString& origen)
{
    // A recordset whose database has been closed since (the day checks
    // close the handle they are given) is as good as unset: it is opened
    // again, so a later lookup does not fail on a dead connection.
    bool abierto = false;
    try {
        abierto = rs.isSet() && rs.database().isOpen();
    } catch (...) {
    }
    if (abierto || !db.isSet())
        return;
    try {
        rs = db.openRecordset(origen);
    } catch (...) {
        rs = db::Recordset();
    }
}

void CerrarBase(db::Database& db) { db = db::Database(); }

void LiberarConsulta(db::Recordset& rs) { rs = db::Recordset(); }
