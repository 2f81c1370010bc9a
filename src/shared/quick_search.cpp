/*
 * Binds the typed query to the data control. A refused query is reported, and the control is then
 * bound to an empty query on the same table.
 */
#include "shared/quick_search.h"

#include "platform/db/dberror.h"
#include "platform/widgets/data_control.h"
#include "shared/ModMensajes.h"
#include "shared/skip_on_error.h"

bool runQuickSearch(platform::DataControl& datos, const QString& consulta, const QString& tabla,
                    const QString& ventana)
{
    datos.setRecordSource(consulta);
    try {
        datos.Refresh();
        return true;
    } catch (const db::DbError& e) {
        MostrarErrorBase(qint16(e.number()), ventana);
        skipOnError([&] {
            // "Where False" lists no rows but keeps tabla's columns, and skipOnError swallows a
            // second failure.
            datos.setRecordSource(QStringLiteral("Select * From ") + tabla + QStringLiteral(" Where False"));
            datos.Refresh();
        });
        return false;
    }
}
