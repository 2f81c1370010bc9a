#include "contacts/numeracion.h"

#include "contacts/ModCategorias.h"
#include "contacts/ModPrc.h"
#include "platform/db/database.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

#include <QDir>
#include <QSet>

namespace {

// The contact numbers of the identifiers a query's first column gives.
void leerNumeros(db::Database& base, const QString& consulta, QSet<qint32>& numeros)
{
    skipOnError([&] {
        base.forEachRow(consulta, [&](const std::vector<db::Variant>& fila) {
            const QString vinculo = fila.front().toString().trimmed();
            bool numero = false;
            const qint32 n = vinculo.mid(2).toInt(&numero);
            if (vinculo.size() == 7 && vinculo.startsWith(QLatin1String("ID"), Qt::CaseInsensitive) && numero)
                numeros.insert(n);
        });
    });
}

// The numbers from `desde` on that the links of one table name into the
// category. Only links from `desde` on are read: those below it name
// identifiers no new contact takes.
void leerVinculos(db::Database& base, const char* tabla, const char* prefijo, const QString& categoria, qint32 desde,
                  QSet<qint32>& nombrados)
{
    // The category compared as the linked views compare it.
    const QString consulta = QStringLiteral("Select %2_VINCULO From %1 Where %2_VINCULO >= %3 And ")
                                 .arg(QLatin1String(tabla), QLatin1String(prefijo), TextoSQL(IdentificadorContacto(desde)))
        + CondicionCategoria(QLatin1String(prefijo), categoria);
    leerNumeros(base, consulta, nombrados);
}

} // namespace

qint32 NumeroLibreContacto(const QString& categoria, qint32 desde)
{
    QSet<qint32> nombrados;
    const QString principal = ArchivoDeBase(QStringLiteral("DBTalven15"), QStringLiteral("Dbase"));
    if (!principal.isEmpty()) {
        db::Database base = db::Database::open(principal, PasswordBases());
        if (base.isSet()) {
            leerVinculos(base, "DActividad", "ACT", categoria, desde, nombrados);
            leerVinculos(base, "DAniversario", "ANI", categoria, desde, nombrados);
            leerVinculos(base, "DAdmin", "DADM", categoria, desde, nombrados);
            leerVinculos(base, "DMaterial", "DMAT", categoria, desde, nombrados);
        }
    }
    // Contacts linked to contacts, and calls, live in each category's own
    // database, and may name a contact of any category.
    const QDir carpeta(CarpetaCategorias());
    const QString propio = ArchivoDeCategoria(categoria);
    for (const QString& archivo : carpeta.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        db::Database base = db::Database::open(carpeta.filePath(archivo), PasswordBases());
        if (!base.isSet())
            continue;
        leerVinculos(base, "DContactos", "AGE", categoria, desde, nombrados);
        leerVinculos(base, "TLLamados", "MRC", categoria, desde, nombrados);
        // The category's own contacts: one another program added since
        // this one chose its number holds that number.
        if (!propio.isEmpty() && MismoArchivo(carpeta.filePath(archivo), propio))
            leerNumeros(base,
                        QStringLiteral("Select AGE_IDENT From DContactos Where AGE_IDENT >= ")
                            + TextoSQL(IdentificadorContacto(desde)),
                        nombrados);
    }
    qint32 numero = desde;
    while (nombrados.contains(numero))
        ++numero;
    return numero;
}
