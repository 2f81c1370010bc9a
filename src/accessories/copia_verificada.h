#pragma once
// Whole-file copies of the databases that never leave a foreign or
// half-written file under a live name. The copy is written beside its
// destination under a temporary name (through the engine's consistent
// copy), checked to open with the databases' key and to hold the tables its
// kind of database must hold, and only then renamed over the destination
// in one step. Backups and restores both go through here.
#include <QString>
#include <QStringList>
#include <functional>

// The last step of a copy: rename(2), which replaces the destination
// atomically. Tests pass one that fails, as a copy killed half-way would.
using RenombrarArchivo = std::function<bool(const QString& desde, const QString& hacia)>;
bool RenombrarAtomico(const QString& desde, const QString& hacia);

// Tables without which a file is no category database, or no main one.
QStringList TablasBaseCategoria();
QStringList TablasBasePrincipal();

// Whether the file opens with the databases' key and holds every table.
bool EsBaseValida(const QString& ruta, const QStringList& tablas);

// Why a verified copy did not happen.
enum class FalloCopia { Ninguno, MismoArchivo, NoSeCopio, NoEsBaseValida, NoSeReemplazo };

// Copies origen over destino as described above. On any failure the file
// at destino is exactly as it was and no temporary file is left behind.
FalloCopia CopiarBaseVerificada(const QString& origen, const QString& destino, const QStringList& tablas,
                                const RenombrarArchivo& renombrar = RenombrarAtomico);
