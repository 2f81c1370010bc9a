#pragma once
// The contacts form's buttons to the records linked to the contact on
// screen: CmdVincActiv, CmdVincAniv, CmdVincAdm and CmdVincMat, each enabled
// only when its module holds a record linked to that contact of that
// category. Runs at every move of the contacts form to another record, so
// each test is one indexed count.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace platform {
class Form;
}

// `base` is the caller's handle variable: it is replaced by a fresh handle
// on the database named `nombreBase` ("DBTalven15") for the four counts, and
// left unset afterwards. Nothing escapes: a count that fails leaves its
// button and the later ones disabled.
void HabilitarVinculados(db::Database& base, const QString& nombreBase, const QString& categoria,
                         const QString& identificador, platform::Form& frm);

// The four counts, in the order of the buttons above.
QStringList ConsultasVinculados(const QString& categoria, const QString& identificador);
