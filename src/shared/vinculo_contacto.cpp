#include "shared/vinculo_contacto.h"

#include "platform/db/path_resolver.h"
#include "platform/db/text_functions.h"
#include "shared/ModFuncion.h"
#include "shared/globales.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kExtension = QStringLiteral(".mdb");

// The category folder, in whatever letter case it has on disk.
QDir carpetaCategorias()
{
    QString carpeta = CarpetaPrograma();
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return QDir(db::resolveCaseInsensitive(carpeta + QStringLiteral("Ids")));
}

// How near a file's own name (without ".mdb") is to the name asked for,
// among files that are the same category: named so exactly, letter case
// aside, named as the name without its blanks at the ends, that letter
// case aside, or the same category only (the file's own name has blanks).
int cercania(const QString& propio, const QString& nombre)
{
    const QString limpio = nombre.trimmed();
    if (propio == nombre)
        return 0;
    if (db::compareText(propio, nombre) == 0)
        return 1;
    if (propio == limpio)
        return 2;
    if (db::compareText(propio, limpio) == 0)
        return 3;
    return 4;
}

} // namespace

bool NombraContacto(const QString& identificador) { return identificador.trimmed().size() >= 2; }

bool CategoriaCabeEnVinculo(const QString& categoria) { return categoria.size() <= kLargoCategoria; }

bool MismaCategoria(const QString& a, const QString& b)
{
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    return !x.isEmpty() && db::compareText(x, y) == 0;
}

QStringList ArchivosDeCategoria(const QString& categoria)
{
    QStringList archivos;
    // A name with a separator would reach out of the category folder.
    if (categoria.trimmed().isEmpty() || categoria.contains(QLatin1Char('/')))
        return archivos;
    const QDir ids = carpetaCategorias();
    for (const QString& archivo : ids.entryList({QLatin1Char('*') + kExtension}, QDir::Files, QDir::Name)) {
        if (MismaCategoria(archivo.chopped(kExtension.size()), categoria))
            archivos << ids.filePath(archivo);
    }
    return archivos;
}

QString ArchivoDeCategoria(const QString& categoria)
{
    if (categoria.trimmed().isEmpty() || categoria.contains(QLatin1Char('/')))
        return QString();
    // The file named exactly so is the answer whatever else the folder
    // holds, and the usual case: no need to read the folder for it.
    const QString exacto = carpetaCategorias().filePath(categoria + kExtension);
    if (QFileInfo(exacto).isFile())
        return exacto;
    QString elegido;
    int mejor = 5;
    for (const QString& archivo : ArchivosDeCategoria(categoria)) {
        const int c = cercania(QFileInfo(archivo).fileName().chopped(kExtension.size()), categoria);
        if (c < mejor) {
            mejor = c;
            elegido = archivo;
        }
    }
    return elegido;
}

QString ArchivoParaCategoria(const QString& categoria)
{
    const QString existente = ArchivoDeCategoria(categoria);
    if (!existente.isEmpty() || categoria.trimmed().isEmpty() || categoria.contains(QLatin1Char('/')))
        return existente;
    return carpetaCategorias().filePath(categoria + kExtension);
}

QString CategoriaDelVinculo(const QString& categoria)
{
    const QString archivo = ArchivoDeCategoria(categoria);
    if (archivo.isEmpty())
        return categoria.trimmed();
    const QString nombre = QFileInfo(archivo).fileName();
    return nombre.chopped(kExtension.size()).toUpper();
}

QString CondicionCategoria(const QString& prefijo, const QString& categoria)
{
    const QString nombre = categoria.trimmed();
    if (nombre.isEmpty())
        return QStringLiteral("False");
    // A text compared with a field's trimmed value keeps the program's
    // collation, so letter case never decides.
    return QStringLiteral("Trim([%1_IDAPLICA]) = %2").arg(prefijo, TextoSQL(nombre));
}

QString CondicionVinculo(const QString& prefijo, const QString& categoria, const QString& identificador)
{
    if (!NombraContacto(identificador) || categoria.trimmed().isEmpty())
        return QStringLiteral("False");
    return QStringLiteral("([%1_VINCULO] = %2 AND %3)")
        .arg(prefijo, TextoSQL(identificador.trimmed()), CondicionCategoria(prefijo, categoria));
}
