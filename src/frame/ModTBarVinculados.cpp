#include "frame/ModTBarVinculados.h"

#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/vinculo_contacto.h"

namespace {

const char* const kBotones[4] = {"CmdVincActiv", "CmdVincAniv", "CmdVincAdm", "CmdVincMat"};

} // namespace

QStringList ConsultasVinculados(const QString& categoria, const QString& identificador)
{
    struct Tabla {
        const char* nombre;
        const char* prefijo;
    };
    static const Tabla tablas[4] = {
        {"DActividad", "ACT"}, {"DAniversario", "ANI"}, {"DAdmin", "DADM"}, {"DMaterial", "DMAT"}};
    // The records the linked views list, so that a button is on exactly
    // when its view has something to show.
    QStringList consultas;
    for (const Tabla& t : tablas)
        consultas << QStringLiteral("Select Count(*) From %1 WHERE ").arg(QString::fromLatin1(t.nombre))
                + CondicionVinculo(QString::fromLatin1(t.prefijo), categoria, identificador);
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
        AbrirBase(base, nombreBase);
        if (base.isSet()) {
            const QStringList consultas = ConsultasVinculados(categoria, identificador);
            for (int i = 0; i < 4; ++i) {
                AbrirConsulta(base, GL_RsConsulta, consultas[i]);
                const bool hay = GL_RsConsulta.isSet() && GL_RsConsulta.RecordCount() > 0
                    && GL_RsConsulta.Fields(0).Value().toInt() > 0;
                LiberarConsulta(GL_RsConsulta);
                if (hay && botones[i])
                    platform::setEnabled(botones[i], true);
            }
        }
    } catch (...) {
        // Runs at every record move: a failed count must not stop the form.
    }
    LiberarConsulta(GL_RsConsulta);
    CerrarBase(base);
}
