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
// The check reads on a connection of its own, opened by nombre at each
// call (so it sees what any window wrote since the last one) and let go
// before it returns: no window's handle or recordset is touched, so a read
// a window makes through GL_DBPrincipal or GL_RsConsulta never depends on
// the second it comes in. Nothing is reported: a database that cannot be
// opened or a query that fails finds nothing.
void VerificarAvisos(const QString& nombre, const QList<QDateTime>& segundos);

// The condition of the pending activity that starts at the given day and
// second; the alarm window finds its row by it.
QString CriterioAviso(const QDateTime& inicio);
// Whether that activity is still pending (not done, still at that day and
// second), asked of the database so named on a handle of its own; true
// when it cannot be asked, so a waiting announcement is never dropped on a
// failure to read.
bool AvisoPendiente(const QString& nombre, const QDateTime& inicio);
// Whether there are records to announce, asked by name of the main
// database. Each test reads on a handle and a recordset of its own, let go
// before it returns, so the caller's handles and recordsets (the scratch
// GL_RsConsulta too) stay as they were.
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
