#pragma once
// The grid module. ArmarGrilla lays out the grids of the forms that hand
// themselves to it (the planner's agenda, the administration, catalogue and
// mail summaries), choosing the layout by the form's name; AgregarFilaGrilla
// and AgregarFilaDestinatario append the summary rows one record at a time
// and move the reports' running totals. Grids, data controls and total
// boxes are reached on the form by their control names.
#include <QtGlobal>

namespace platform {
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
void AgregarFilaGrilla(platform::Form& form, qint16 tipo);
// Copies row GL_Indice of the origin form's FlxGrd0 (columns LK_Col0..2 of
// the mail form) into row GL_FilasCorreo of the mail form's FlxGrd0.
void AgregarFilaDestinatario(platform::Form& formMail, platform::Form& formOrigen);
// Monthly summary: writes the accumulated total of row GL_Indice (the sum
// of its month cells) into the last column of each of the three grids,
// summing into GL_TotalesEmpresa. The row procedure calls it at each change
// of company; the form calls it once more after the last record.
void CerrarFilaEmpresa(platform::Form& form);
