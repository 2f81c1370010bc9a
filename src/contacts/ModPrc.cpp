/*
 * Rules for contacts in a category database. Identifiers are "ID" with a five-digit zero-padded
 * number. Surnames are stored trimmed and upper-cased, and first names with the first letter
 * capitalised. The lookups work on GL_DBCategoria through the shared GL_RsConsulta recordset and
 * release it on every path. ApellidoContacto opens a database of its own for any category.
 */
#include "contacts/ModPrc.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/services/messagebox.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"
#include "shared/vinculo_contacto.h"

namespace {

// A text field of the current row, "" for a field without value.
QString texto(db::Recordset& rs, const char* campo)
{
    return rs.Fields(QString::fromLatin1(campo)).Value().toString();
}

// More than two characters: "Av" is too short, "Ruta" is long enough.
bool largo(const QString& s) { return s.size() > 2; }

// A name field equal to the name given, blanks at the ends aside on both
// sides (names stored before they were trimmed keep theirs); an empty name
// is also a field without value.
QString igualNombre(const char* campo, const QString& valor)
{
    // For "Pérez " this gives Trim([AGE_APELLIDO]) = TextoSQL("Pérez").
    const QString igual = QStringLiteral("Trim([%1]) = ").arg(QLatin1String(campo)) + TextoSQL(valor.trimmed());
    if (!valor.trimmed().isEmpty())
        return igual;
    // For an empty or all-blank name it also matches Null: ([AGE_NOMBRE] Is Null OR
    // Trim([AGE_NOMBRE]) = TextoSQL("")).
    return QStringLiteral("([%1] Is Null OR %2)").arg(QLatin1String(campo), igual);
}

} // namespace

QString IdentificadorContacto(qint32 numero)
{
    // 7 gives "ID00007". Five digits is a minimum width, so larger numbers give longer
    // identifiers.
    return QStringLiteral("ID") + QStringLiteral("%1").arg(numero, 5, 10, QLatin1Char('0'));
}

void AvisarSinIdentificadores(const QString& categoria)
{
    platform::MsgBox(QStringLiteral("ATENCION: No quedan Identificadores libres en ") + categoria
                         + QStringLiteral(".") + QStringLiteral("\r\n")
                         + QStringLiteral("El ultimo Identificador posible es ")
                         + IdentificadorContacto(kUltimoNumeroContacto) + QStringLiteral("."),
                     0 + 64, QStringLiteral("Identificador de Contactos."));
}

// " pérez " gives "PÉREZ".
QString ApellidoNormalizado(const QString& apellido) { return apellido.trimmed().toUpper(); }

QString NombreNormalizado(const QString& nombre)
{
    const QString n = nombre.trimmed();
    // " juan carlos" gives "Juan carlos": only the first character changes.
    return n.isEmpty() ? n : n.left(1).toUpper() + n.mid(1);
}

bool ExisteContacto(const QString& apellido, const QString& nombre, const QString& tabla)
{
    try {
        // A closed category database is reported as an error to the caller, not as "no such
        // contact".
        if (!GL_DBCategoria.isSet())
            throw db::DbError(db::ErrObjectClosed, QStringLiteral("La base de la categoría no está abierta"));
        GL_RsConsulta = GL_DBCategoria.openRecordset(QStringLiteral("Select * From ") + tabla + QStringLiteral(" WHERE ")
                                                     + igualNombre("AGE_APELLIDO", apellido) + QStringLiteral(" AND ")
                                                     + igualNombre("AGE_NOMBRE", nombre));
        const bool existe = GL_RsConsulta.RecordCount() > 0;
        LiberarConsulta(GL_RsConsulta);
        return existe;
    } catch (...) {
        LiberarConsulta(GL_RsConsulta);
        // The recordset is released before the error is passed on.
        throw;
    }
}

bool DireccionUtilizable(const QString& calle, const QString& localidad, const QString& provincia,
                         const QString& codigoPostal)
{
    // Either street and town, or province and postal code, must both be longer than two
    // characters.
    return (largo(calle) && largo(localidad)) || (largo(provincia) && largo(codigoPostal));
}

bool FaltaDireccion(const QString& identificador)
{
    // Starts true: an error or an identifier not found counts as a missing address.
    bool falta = true;
    try {
        GL_RsConsulta = GL_DBCategoria.openRecordset(QStringLiteral("Select * From DContactos"));
        GL_RsConsulta.FindFirst(QStringLiteral("AGE_IDENT=") + TextoSQL(identificador));
        if (!GL_RsConsulta.NoMatch())
            falta = !DireccionUtilizable(texto(GL_RsConsulta, "AGE_CALLE"), texto(GL_RsConsulta, "AGE_LOCALI"),
                                         texto(GL_RsConsulta, "AGE_PROV"), texto(GL_RsConsulta, "AGE_CODPOS"));
    } catch (...) {
    }
    LiberarConsulta(GL_RsConsulta);
    return falta;
}

QString ApellidoContacto(const QString& categoria, const QString& identificador)
{
    QString apellido;
    skipOnError([&] {
        const QString archivo = ArchivoDeCategoria(categoria);
        if (archivo.isEmpty() || !NombraContacto(identificador))
            return;
        // Its own connection on the category file, so any category can be read, not just
        // GL_DBCategoria.
        db::Database base = db::Database::open(archivo, PasswordBases());
        if (!base.isSet())
            return;
        base.forEachRow(QStringLiteral("Select AGE_APELLIDO From DContactos Where AGE_IDENT = ")
                            + TextoSQL(identificador.trimmed()),
                        [&](const std::vector<db::Variant>& fila) {
                            // Only the first matching row is taken. Any failure leaves "".
                            if (apellido.isEmpty())
                                apellido = fila.front().toString();
                        });
    });
    return apellido;
}
