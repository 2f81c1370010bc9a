#include "contacts/ModPrc.h"

#include "platform/db/dberror.h"
#include "platform/services/messagebox.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"

namespace {

// A text field of the current row, "" for a field without value.
QString texto(db::Recordset& rs, const char* campo)
{
    return rs.Fields(QString::fromLatin1(campo)).Value().toString();
}

bool largo(const QString& s) { return s.size() > 2; }

} // namespace

QString IdentificadorContacto(qint32 numero)
{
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

bool ExisteContacto(const QString& apellido, const QString& nombre, const QString& tabla)
{
    try {
        if (!GL_DBCategoria.isSet())
            throw db::DbError(db::ErrObjectClosed, QStringLiteral("La base de la categoría no está abierta"));
        GL_RsConsulta = GL_DBCategoria.openRecordset(QStringLiteral("Select * From ") + tabla
                                                     + QStringLiteral(" WHERE [AGE_APELLIDO]=") + TextoSQL(apellido)
                                                     + QStringLiteral(" AND [AGE_NOMBRE] =") + TextoSQL(nombre));
        const bool existe = GL_RsConsulta.RecordCount() > 0;
        LiberarConsulta(GL_RsConsulta);
        return existe;
    } catch (...) {
        LiberarConsulta(GL_RsConsulta);
        throw;
    }
}

bool DireccionUtilizable(const QString& calle, const QString& localidad, const QString& provincia,
                         const QString& codigoPostal)
{
    return (largo(calle) && largo(localidad)) || (largo(provincia) && largo(codigoPostal));
}

bool FaltaDireccion(const QString& identificador)
{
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
