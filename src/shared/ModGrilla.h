#pragma once
// The grid module. ArmarGrilla lays out the grids of the forms that hand
// themselves to it (the planner's agenda, the administration, catalogue and
// mail summaries), choosing the layout by the form's name; AgregarFilaGrilla
// and AgregarFilaDestinatario append the summary rows one record at a time
// and move the reports' running totals. Grids, data controls and total
// boxes are reached on the form by their control names.
#include "shared/importe_guardado.h"
#include "shared/total_exacto.h"

#include <QtGlobal>
#include <memory>
#include <vector>

namespace db {
class Variant;
}

namespace platform {
class FlexGrid;
class Form;
}

// Lays out the calling form's grid(s). sinUso is not read (callers pass 0).
// A form the module does not know gets MostrarErrorInterno and no grid
// changes. Grid errors are not caught: they reach the caller.
void ArmarGrilla(platform::Form& form, qint16 sinUso = 0);
// Day cells, week numbers and today's bold of the planner's month calendar.
void ArmarCalendarioMes(platform::Form& form);

// Appends the row of the form's current record to its summary grid and
// moves its totals. tipo is read by the mail form only (1: contacts).
// A step that fails is skipped; an unknown form gets MostrarErrorInterno.
// The monthly summary's sums are no such step: a month cell that cannot be
// read or written as an amount throws, as a company or monthly total made
// without it would be wrong.
void AgregarFilaGrilla(platform::Form& form, qint16 tipo);
// Many rows in one step, each as AgregarFilaGrilla appends the current
// record: the same cells, formats, counters and totals, for rows the caller
// has already read (every field, in the order of the recordset the form's
// rows come from). The grid grows ahead of its rows and the total boxes are
// written when the fill ends instead of at every row; the recordset is not
// moved. A summary of a hundred thousand movements is thus filled without a
// hundred thousand reshapes of its grid and relayouts of its total boxes.
class LlenadoGrilla {
public:
    // tipo as AgregarFilaGrilla's. previstas: how many rows the caller may
    // add at most (the rows it will look at), so that the grid grows once;
    // 0 when it cannot tell.
    explicit LlenadoGrilla(platform::Form& form, int previstas = 0, qint16 tipo = 0);
    // Ends the fill if terminar was not called; a fill left by an exception
    // writes no totals.
    ~LlenadoGrilla();
    LlenadoGrilla(const LlenadoGrilla&) = delete;
    LlenadoGrilla& operator=(const LlenadoGrilla&) = delete;

    void agregar(const std::vector<db::Variant>& fila);
    // The grid cut to the rows added, the newest in view, the totals
    // written. Nothing more is added after it.
    void terminar();

private:
    struct Estado;
    std::unique_ptr<Estado> d_;
};

// Copies row GL_Indice of the origin form's FlxGrd0 (columns LK_Col0..2 of
// the mail form) into row GL_FilasCorreo of the mail form's FlxGrd0.
void AgregarFilaDestinatario(platform::Form& formMail, platform::Form& formOrigen);
// Monthly summary: writes the accumulated total of row GL_Indice (the sum
// of its month cells) into the last column of each of the three grids,
// summing into GL_TotalesEmpresa. The row procedure calls it at each change
// of company; the form calls it once more after the last record. Throws,
// leaving that grid's total unwritten, when a month cell does not read as
// an amount.
void CerrarFilaEmpresa(platform::Form& form);

// The amount a cell of a monthly grid holds ("0" or a money text), exactly;
// nothing for "sin total", a sum that holds an amount the program cannot.
// Throws when its text reads as neither: a sum made without it would show
// as whole.
Importe ImporteDeCelda(platform::FlexGrid& grilla, int fila, int col);
