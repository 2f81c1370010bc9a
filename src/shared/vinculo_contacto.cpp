#include "shared/vinculo_contacto.h"

#include "shared/ModFuncion.h"

QString CondicionVinculo(const QString& prefijo, const QString& categoria, const QString& identificador)
{
    // A text compared with a field's trimmed value keeps the program's
    // collation, so letter case never decides.
    return QStringLiteral("Trim([%1_IDAPLICA]) = %2 AND Trim([%1_VINCULO]) = %3")
        .arg(prefijo, TextoSQL(categoria.trimmed()), TextoSQL(identificador.trimmed()));
}
