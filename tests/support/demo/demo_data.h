#pragma once
// Realistic data for benchmarks, screenshots and the end-to-end tests: a
// program folder filled through the program's own engine, the same rows
// for the same seed. Each module's rows are made in a file of their own
// (demo_contactos.cpp, demo_actividades.cpp, ...); dates are spread around
// today so that "today" windows and the agenda have something to show.
#include "platform/db/database.h"

#include <QDate>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace demo {

struct Scale {
    int contactos = 0;         // in "General"
    int contactosSegunda = 0;  // in a second category, "Trabajo"
    int actividades = 0;
    int aniversarios = 0;
    int movimientos = 0;
    int materiales = 0;
};

// A dozen or so rows of each kind: for looking at the forms.
Scale small();
// The full size of a heavy user's data: 10,000 contacts, 2,000 more in a
// second category, 100,000 activities over five years, 5,000 anniversaries,
// 100,000 movements over ten years, 20,000 materials.
Scale full();

// A deterministic source of choices.
class Random {
public:
    explicit Random(quint32 seed) : gen_(seed) {}
    int between(int low, int high) { return low + int(gen_.bounded(quint32(high - low + 1))); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    const QString& pick(const QStringList& list) { return list.at(between(0, int(list.size()) - 1)); }

private:
    QRandomGenerator gen_;
};

// Raised whenever the rows made for a seed or the files' schema change, so
// that a data set kept from an earlier run is made again.
constexpr int kVersionDatos = 3;

// Spanish texts, with accents and Ñ.
const QStringList& nombres();
const QStringList& apellidos();
const QStringList& calles();
const QStringList& localidades();
const QStringList& provincias();
const QStringList& empresas();
const QStringList& titulos();  // of books and films
const QStringList& autores();

// A date literal of the old dialect with a four-digit year (#M-D-YYYY#) and
// a quoted text literal; the engine translates both.
QString fecha(const QDate& d);
QString texto(const QString& s);

// Many INSERTs in one transaction: the engine writes each with a full sync
// otherwise, which takes minutes for a hundred thousand rows. Commits when
// it goes out of scope.
class BulkWriter {
public:
    explicit BulkWriter(db::Database& db);
    ~BulkWriter();
    BulkWriter(const BulkWriter&) = delete;
    BulkWriter& operator=(const BulkWriter&) = delete;
    // One action query in the old dialect.
    void execute(const QString& sql);

private:
    db::Database& db_;
};

// The program folder (ending in "/") must exist already (programfolder::prepare).
void fillFolder(const QString& carpeta, const Scale& scale, quint32 seed = 2026);

// One module each. `principal` is the open main database; a category's
// database is opened by its name under Ids/ (the second is created as a copy
// of General.mdb when missing). Dates are spread around the clock's today.
// Linked rows name a contact of "General" from ID00001 to `vinculables`.
void fillContactos(const QString& carpeta, const QString& categoria, int cantidad, quint32 seed);
void fillActividades(db::Database& principal, int cantidad, quint32 seed, int vinculables = 14);
void fillAniversarios(db::Database& principal, int cantidad, quint32 seed, int vinculables = 14);
void fillMovimientos(db::Database& principal, int cantidad, quint32 seed, int vinculables = 14);
void fillMateriales(db::Database& principal, int cantidad, quint32 seed, int vinculables = 14);
// The favourite-site tiles of a category, with their pictures under
// Imagenes/Sitios/.
void fillFavoritos(const QString& carpeta, const QString& categoria);

} // namespace demo
