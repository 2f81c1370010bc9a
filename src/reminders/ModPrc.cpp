#include "reminders/ModPrc.h"

#include "platform/services/clock.h"
#include "reminders/FrmVerActvs.h"
#include "reminders/FrmVerActvsAhora.h"
#include "reminders/FrmVerAniv.h"
#include "reminders/FrmVerVtos.h"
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
        db::Recordset rs;
        AbrirConsulta(db, rs, QStringLiteral("Select * From DActividad WHERE ") + CriterioAviso(inicio)
                                  + QStringLiteral(" Order by ACT_FECHA,ACT_HORAD"));
        hay = rs.isSet() && rs.RecordCount() > 0;
    });
    return hay;
}

const QString kPendientes = QStringLiteral(" AND ([DADM_MARCA] = 'CP'OR [DADM_MARCA] ='NC' )");

// Whether the query finds a record, on a handle and a recordset of its own.
bool hayRegistros(const QString& nombre, const QString& consulta)
{
    db::Database base;
    AbrirBase(base, nombre);
    db::Recordset rs;
    AbrirConsulta(base, rs, consulta);
    return rs.RecordCount() > 0; // a recordset that did not open raises its error here
}

QString consultaActividades(const QDate& fecha, bool soloAvisar)
{
    return QStringLiteral("Select * From DActividad WHERE [ACT_FECHA]=") + FechaSQL(fecha)
        + (soloAvisar ? QStringLiteral(" AND NOT [ACT_NOAVISAR]") : QString())
        + QStringLiteral(" Order by ACT_FECHA,ACT_HORAD");
}

QString consultaAniversarios(const QDate& fecha, bool soloAvisar)
{
    return QStringLiteral("Select * From DAniversario WHERE ")
        + (soloAvisar ? QStringLiteral(" NOT ([ANI_NOAVISAR]) AND ") : QString()) + QStringLiteral("[ANI_MES]=")
        + QString::number(fecha.month()) + QStringLiteral("AND [ANI_DIA]= ") + QString::number(fecha.day())
        + QStringLiteral(" ORDER BY ANI_MES,ANI_DIA");
}

QString consultaVencimientos(const QDate& fecha, bool soloAvisar)
{
    return QStringLiteral("Select * From DAdmin WHERE [DADM_FECVTO]=") + FechaSQL(fecha)
        + (soloAvisar ? QStringLiteral(" AND  NOT [DADM_NOAVISAR]") : QString()) + kPendientes
        + QStringLiteral(" Order by DADM_EMPRESA");
}

// A date's test that cannot be answered answers no.
template <class F>
bool respuestaDia(F&& prueba)
{
    try {
        return prueba();
    } catch (...) {
        return false;
    }
}

template <class Ventana>
void mostrarVentana(Ventana& ventana, const QString& nombre)
{
    ventana.LK_DB = db::Database();
    ventana.LK_DataBase = nombre;
    ventana.LK_Fecha = platform::today();
    ventana.Show();
}

} // namespace

bool HayActividadesHoy(const QString& nombre)
{
    return hayRegistros(nombre, consultaActividades(platform::today(), true));
}

bool HayAniversariosHoy(const QString& nombre)
{
    return hayRegistros(nombre, consultaAniversarios(platform::today(), true));
}

bool HayVencimientosHoy(const QString& nombre)
{
    return hayRegistros(nombre, consultaVencimientos(platform::today(), true));
}

bool HayActividadesDia(const QString& nombre, const QDate& fecha)
{
    return respuestaDia([&] { return hayRegistros(nombre, consultaActividades(fecha, false)); });
}

bool HayAniversariosDia(const QString& nombre, const QDate& fecha)
{
    return respuestaDia([&] { return hayRegistros(nombre, consultaAniversarios(fecha, false)); });
}

bool HayVencimientosDia(const QString& nombre, const QDate& fecha)
{
    return respuestaDia([&] { return hayRegistros(nombre, consultaVencimientos(fecha, false)); });
}

void MostrarResumenInicial(const QString& nombre)
{
    if (HayActividadesHoy(nombre))
        mostrarVentana(FrmVerActvsHoy(), nombre);
    if (HayAniversariosHoy(nombre))
        mostrarVentana(FrmVerAnivHoy(), nombre);
    if (HayVencimientosHoy(nombre))
        mostrarVentana(FrmVerVtosHoy(), nombre);
    GL_MostrarAvisosHoy = false;
}

QString CriterioAviso(const QDateTime& inicio)
{
    return QStringLiteral("([ACT_FECHA]=") + FechaSQL(inicio.date()) + QStringLiteral(" AND NOT ACT_NOAVISAR AND [ACT_HORAD]=")
        + HoraSQL(inicio.time()) + QStringLiteral(")");
}

bool AvisoPendiente(const QString& nombre, const QDateTime& inicio)
{
    // The activity fell due and was waiting: a passing failure to read the
    // database must not drop its announcement, so one that cannot be
    // checked is still announced.
    try {
        return hayRegistros(nombre, QStringLiteral("Select * From DActividad WHERE ") + CriterioAviso(inicio));
    } catch (...) {
        return true;
    }
}

void VerificarAvisos(const QString& nombre, const QList<QDateTime>& segundos)
{
    db::Database db;
    skipOnError([&] { AbrirBase(db, nombre); });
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
}
