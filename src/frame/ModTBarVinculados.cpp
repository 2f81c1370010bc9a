#include "frame/ModTBarVinculados.h"

#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "shared/ModFuncion.h"
#include "shared/conexion.h"
#include "shared/globales.h"

namespace {

const char* const kBotones[4] = {"CmdVincActiv", "CmdVincAniv", "CmdVincAdm", "CmdVincMat"};

// Opens the program's database of that name in its folder. The one place
// that knows where the main database lives for this procedure.
db::Database abrirBase(const QString& nombre)
{
    return db::Database::open(CarpetaPrograma() + QStringLiteral("Dbase/") + nombre + QStringLiteral(".mdb"),
                              PasswordBases());
}

} // namespace

QStringList ConsultasVinculados(const QString& categoria, const QString& identificador)
{
    struct Tabla {
        const char* nombre;
        const char* prefijo;
    };
    static const Tabla tablas[4] = {
        {"DActividad", "ACT"}, {"DAniversario", "ANI"}, {"DAdmin", "DADM"}, {"DMaterial", "DMAT"}};
    // Quoted through TextoSQL: a quote in a category or identifier can
    // neither end the literal nor make the count fail.
    const QString cat = TextoSQL(categoria);
    const QString id = TextoSQL(identificador);
    QStringList consultas;
    for (const Tabla& t : tablas) {
        const QString p = QString::fromLatin1(t.prefijo);
        consultas << QStringLiteral("Select Count(*) From %1 WHERE [%2_IDAPLICA]=%3 AND [%2_VINCULO]=%4")
                         .arg(QString::fromLatin1(t.nombre), p, cat, id);
    }
    return consultas;
}

void HabilitarVinculados(db::Database& base, const QString& nombreBase, const QString& categoria,
                         const QString& identificador, platform::Form& frm)
{
    QObject* botones[4];
    for (int i = 0; i < 4; ++i) {
        botones[i] = platform::findControl(frm, QString::fromLatin1(kBotones[i]));
        if (botones[i])
            platform::setEnabled(botones[i], false);
    }
    // A fresh handle: what the variable held stays open for its other holders.
    base = db::Database();
    try {
        base = abrirBase(nombreBase);
        if (base.isSet()) {
            const QStringList consultas = ConsultasVinculados(categoria, identificador);
            for (int i = 0; i < 4; ++i) {
                db::Recordset rs = base.openRecordset(consultas[i]);
                const bool hay = rs.RecordCount() > 0 && rs.Fields(0).Value().toInt() > 0;
                rs.Close();
                if (hay && botones[i])
                    platform::setEnabled(botones[i], true);
            }
        }
    } catch (...) {
        // Runs at every record move: a failed count must not stop the form.
    }
    base.close();
    base = db::Database();
}
