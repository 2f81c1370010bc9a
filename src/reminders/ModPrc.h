#pragma once
// The activity alarm's check, run by the main window's one-second tick.
#include "platform/db/database.h"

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
