#include "shared/vinculo_contacto.h"

#include "platform/db/path_resolver.h"
#include "platform/db/text_functions.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kExtension = QStringLiteral(".mdb");

} // namespace

bool NombraContacto(const QString& identificador) { return identificador.trimmed().size() >= 2; }

bool MismaCategoria(const QString& a, const QString& b)
{
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    return !x.isEmpty() && db::compareText(x, y) == 0;
}

QString ArchivoDeCategoria(const QString& categoria)
{
    const QString nombre = categoria.trimmed();
    if (nombre.isEmpty())
        return QString();
    const QString exacto = ArchivoDeBase(nombre, QStringLiteral("Ids"));
    if (!exacto.isEmpty())
        return exacto;
    // A file whose own name has blanks at its ends (a category named before
    // new names were trimmed), or a stored name that differs from it in a
    // way the file system tells apart and the collation does not.
    QString carpeta = CarpetaPrograma();
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    const QDir ids(db::resolveCaseInsensitive(carpeta + QStringLiteral("Ids")));
    for (const QString& archivo : ids.entryList({QLatin1Char('*') + kExtension}, QDir::Files)) {
        if (MismaCategoria(archivo.chopped(kExtension.size()), nombre))
            return ids.filePath(archivo);
    }
    return QString();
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
