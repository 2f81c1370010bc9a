#pragma once
// A program folder for hostile search texts: every table a search box looks
// in holds one row per value of a fixed set, each value made of exactly the
// characters that break naive query building (a quote, brackets, the two
// engines' wildcards, a statement end, a comment mark, accents and Ñ), a
// decoy beside each that a leaked wildcard or a folded accent would also
// find, and one plain row. A box is a function that types a text into it and
// reports what the user then sees; recorrer() runs every hostile text
// through one box and judges the answer by what the box is meant to do.
#include "platform/forms/form.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class DataControl;
class DBGrid;
} // namespace platform

namespace search_boxes {

// What a box does with the text typed.
enum class Modo {
    Contiene,       // the rows in which the text occurs, taken literally
    ContienePatron, // the same, but the engine's pattern characters keep their meaning
    DesdeValor,     // moves to the first row at or after the text in the field's order
    Prefijo,        // moves to the first row that starts with the text in capitals, case counting
    EnTexto,        // selects the text in a document, capital and small letters alike
};

struct Resultado {
    // The searched field of the rows listed, or of the current row; for a
    // prefix search the current row and then the first row; for a text
    // search the text selected.
    QStringList filas;
    QString documento; // a text search: the text searched in
};

struct Caja {
    QString nombre;
    Modo modo;
    QStringList valores; // what the searched field holds, one row each
    std::function<Resultado(const QString&)> buscar;
};

// The values in the case the field keeps them; surnames, countries and
// other fields stored in capitals take valoresMayusculas(); fields with a
// unique index that ignores case take valoresUnicos().
QStringList valores();
QStringList valoresMayusculas();
QStringList valoresUnicos();
QStringList textosHostiles();
extern const QString kPlano;

// The field's value over the whole recordset, in its order; the current
// row is kept.
QStringList filas(platform::DataControl& datos, const QString& campo);
QString valorActual(platform::DataControl& datos, const QString& campo);
// Makes the form's window the active one, as a click into it does, so that
// keys reach it as they reach the user's window.
void activar(platform::Form& form);
// A grid shows exactly the rows of its recordset, which is open.
void comprobarGrilla(platform::DataControl& datos, platform::DBGrid& grilla);

} // namespace search_boxes

class SearchBoxes : public ProgramFolderFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A module form opened as the Archivo menu opens it.
    template <class F>
    F& abrirModulo(const QString& modulo)
    {
        return static_cast<F&>(abrirModuloPorNombre(modulo));
    }
    platform::Form& abrirModuloPorNombre(const QString& modulo);

    // Every hostile text, then a plain one, through the box.
    void recorrer(const search_boxes::Caja& caja);

    // The library search dialog opened by `abrir` on the form's data source
    // `fuente`, its checked option searching `campo`.
    search_boxes::Caja cajaBuscar(const QString& nombre, platform::Form& form, std::function<void()> abrir,
                                  const char* fuente, const char* campo, QStringList valores);
    // The table browser opened by `abrir`: F3 in column `col` (field
    // `campo`), then Enter on the cell found, which filters the form's
    // data source `fuente` by it.
    search_boxes::Caja cajaGlobal(const QString& nombre, platform::Form& form, std::function<void()> abrir,
                                  const char* fuente, const char* campo, int col, QStringList valores);
    // F3 in a grid bound to `fuente`, on column `col` (field `campo`): the
    // row found.
    search_boxes::Caja cajaF3(const QString& nombre, std::function<platform::Form&()> ventana, const char* fuente,
                              const char* campo, int col, QStringList valores, search_boxes::Modo modo);

    testing_support::FakeServices fakes;

private:
    // Opens a library dialog with `abrir`, runs `guion` in it (which should
    // close it), and checks the form's list `fuente` afterwards.
    platform::DataControl& usarDialogo(const QString& dialogo, platform::Form& form, const char* fuente,
                                       std::function<void()> abrir, std::function<void(platform::Form&)> guion);
    void llenar();
    void comprobar(const search_boxes::Caja& caja, const QString& texto, const search_boxes::Resultado& r);
};
