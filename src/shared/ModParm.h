#pragma once
// The browse and search set-ups of the contacts, the household
// administration and the catalogue of materials. Each call creates a fresh
// dialog, fills it in, shows it modally and releases it once it closes;
// what the user did there shows in the caller's data control, text box or
// records.
#include <QString>
#include <QtGlobal>

class QLineEdit;

namespace platform {
class DataControl;
}

// The table browser. modo: 0 view and filter the caller's records, 1 pick a
// value into objeto, 2 switch the selection flags. The contacts browse the
// current category's database, the other two the main database.
void VerGlobalContactos(platform::DataControl& dtCtrl, const QString& tabla, qint16 modo, qint16 colClave,
                        QLineEdit* objeto = nullptr);
void VerGlobalAdministracion(platform::DataControl& dtCtrl, const QString& tabla, qint16 modo, qint16 colClave,
                             QLineEdit* objeto = nullptr);
void VerGlobalMateriales(platform::DataControl& dtCtrl, const QString& tabla, qint16 modo, qint16 colClave,
                         QLineEdit* objeto = nullptr);

// The search dialog over the caller's records.
void BuscarContactos(platform::DataControl& dtCtrl);
void BuscarAdministracion(platform::DataControl& dtCtrl);
void BuscarMateriales(platform::DataControl& dtCtrl);

// The category the contacts form shows in its label LblAplica; the current
// category when that form is not open.
QString contactsCategoryCaption();
