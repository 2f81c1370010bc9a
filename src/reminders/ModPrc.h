#pragma once
// The activity alarm's check, run by the main window's one-second tick.
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// For every second given (each second since the previous tick, oldest
// first), looks in DActividad for a pending activity that starts at that
// second, one whose second warning falls on it and one whose first warning
// falls on it, in that order; the first found is shown in the alarm window,
// and later finds are dropped while that window is open. The warnings are
// GL_AnticipoAviso2 and GL_AnticipoAviso1 before the start (an invalid
// offset warns nothing).
//
// db is dropped and opened afresh by nombre, so each check sees what any
// window wrote since the last one, and is closed again: on return db and
// GL_RsConsulta are unset. Nothing is reported: a database that cannot be
// opened or a query that fails finds nothing.
void VerificarAvisos(db::Database& db, const QString& nombre, const QList<QDateTime>& segundos);

// The condition of the pending activity that starts at the given day and
// second; the alarm window finds its row by it.
QString CriterioAviso(const QDateTime& inicio);
// Whether that activity is still pending (not done, still at that day and
// second), asked of the database so named on a handle of its own; true
// when it cannot be asked, so a waiting announcement is never dropped on a
// failure to read.
bool AvisoPendiente(const QString& nombre, const QDateTime& inicio);
// Whether an activity, done or not, still starts at inicio: another window
// may have deleted it or moved it to another day or hour. An answer that
// cannot be had is yes.
bool ActividadEnSuLugar(const QString& nombre, const QDateTime& inicio);

// Whether there are records to announce, asked by name of the main
// database. Each test opens a handle of its own and closes it again before
// it returns, so the caller's handles and recordsets stay as they were; the
// scratch recordset GL_RsConsulta is unset afterwards.
//
// Today's tests leave out what is marked not to be announced (done
// activities, anniversaries and movements marked so); a database or query
// that fails raises its error to the caller.
bool HayActividadesHoy(const QString& nombre);
bool HayAniversariosHoy(const QString& nombre);
// Pending due items only: settlement mark "CP" or "NC".
bool HayVencimientosHoy(const QString& nombre);
// A given date's tests take every record of that date (of that day and
// month for anniversaries, whatever their year). They answer false when the
// database or the query fails: the day summaries that ask have no one to
// report it to.
bool HayActividadesDia(const QString& nombre, const QDate& fecha);
bool HayAniversariosDia(const QString& nombre, const QDate& fecha);
bool HayVencimientosDia(const QString& nombre, const QDate& fecha);

// The windows of today's activities, anniversaries and due dates, in that
// order, each only when its test finds records; then GL_MostrarAvisosHoy is
// cleared. A test that fails ends it there with the flag still set, so the
// next activation of a module form tries again.
void MostrarResumenInicial(const QString& nombre);
