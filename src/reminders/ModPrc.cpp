#include "reminders/ModPrc.h"

#include "reminders/FrmVerActvsAhora.h"
#include "shared/ModFuncion.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"
#include "shared/skip_on_error.h"

namespace {

// Whether a pending activity starts at inicio. A start time is unique per
// day, so the indexed lookup finds one row at most.
bool hayActividad(db::Database& db, const QDateTime& inicio)
{
    bool hay = false;
    skipOnError([&] {
        LiberarConsulta(GL_RsConsulta);
        AbrirConsulta(db, GL_RsConsulta,
                      QStringLiteral("Select * From DActividad WHERE ") + CriterioAviso(inicio)
                          + QStringLiteral(" Order by ACT_FECHA,ACT_HORAD"));
        hay = GL_RsConsulta.isSet() && GL_RsConsulta.RecordCount() > 0;
    });
    return hay;
}

} // namespace

QString CriterioAviso(const QDateTime& inicio)
{
    return QStringLiteral("([ACT_FECHA]=") + FechaSQL(inicio.date()) + QStringLiteral(" AND NOT ACT_NOAVISAR AND [ACT_HORAD]=")
        + HoraSQL(inicio.time()) + QStringLiteral(")");
}

void VerificarAvisos(db::Database& db, const QString& nombre, const QList<QDateTime>& segundos)
{
    skipOnError([&] {
        db = db::Database();
        AbrirBase(db, nombre);
    });
    FrmVerActvsAhoraForm& aviso = FrmVerActvsAhora();
    aviso.LK_Avisar = AvisoNinguno;
    // A warning is the whole day and time of its start: one given at 23:55
    // for 00:05 is tomorrow's activity, never today's that has passed.
    const struct {
        qint16 codigo;
        QTime anticipo;
    } consultas[] = {{AvisoAhora, QTime(0, 0)}, {AvisoSegundo, GL_AnticipoAviso2}, {AvisoPrimero, GL_AnticipoAviso1}};
    for (const QDateTime& segundo : segundos) {
        for (const auto& c : consultas) {
            if (!c.anticipo.isValid())
                continue;
            const QDateTime inicio = segundo.addSecs(QTime(0, 0).secsTo(c.anticipo));
            if (!hayActividad(db, inicio))
                continue;
            aviso.LK_Avisar = c.codigo;
            skipOnError([&] { aviso.Anunciar(segundo, inicio); });
        }
    }
    LiberarConsulta(GL_RsConsulta);
    CerrarBase(db);
}
