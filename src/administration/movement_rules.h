#pragma once
// The rules of a movement that need no window: how a typed amount becomes
// the money text the boxes show, how the settlement mark follows from the
// two amounts, and what counts as a contact identifier.
#include "shared/total_exacto.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// The largest amount a movement takes, either way: a trillion (un billón,
// 1.000.000.000.000,00), in ten-thousandths. Within it an amount, and the
// difference of two (the Diferencia, what is still open of a movement),
// has at most fifteen significant digits: what a double, and so a
// workbook's number, holds exactly. Totals of many movements are summed
// in 128 bits, exact however many there are.
inline constexpr qint64 kImporteMayor = 10'000'000'000'000'000LL;

// An amount box's text after the user left it: a text that reads as an
// amount a movement takes (ImporteDeMovimiento) becomes its money text in
// the locale's notation, "12,50$" or "12.50$"; anything else stays as
// typed, so the save can name it.
QString NormalizarImporte(const QString& texto);

// A money text or typed amount, in either decimal notation whatever the
// locale, as ten-thousandths (the unit money is stored in), rounded once to
// the cent as the box keeps it (LeerTotalTecleado); nullopt when the text is
// no amount, or one larger than kImporteMayor either way.
std::optional<qint64> ImporteDeMovimiento(const QString& texto);
// A text that reads as an amount, only larger than kImporteMayor (also one
// beyond what money holds at all).
bool ImporteExcesivo(const QString& texto);

// Money text of an amount held in ten-thousandths.
QString TextoImporte(TotalExacto diezmilesimos);

// "NC" nothing settled, "CP" settled in part (also a negative settlement),
// "CT" settled in full, "CE" settled in excess.
QString MarcaMovimiento(qint64 aPagar, qint64 pagado);

// A movement is pending, and can be settled, while its mark is "NC" or "CP".
bool MovimientoPendiente(const QString& marca);

// The settlement-status codes of the summaries, 0 "Completo" to 5 "Solo
// Cancelado parcial", read by the first two characters of the mark.
// MarcaListada: the movements a summary lists and sums (0 every mark, 1
// "CT", 2 "CP" or "NC", 3 "NC", 4 "CE", 5 "CP"). MarcaArrastrada: those whose
// open part the selection brings forward from before its period, which
// differ for codes 1 to 3 (1 "CP" or "NC", 2 "NC", 3 "CT"). Any other code
// lets nothing through.
bool MarcaListada(int codigo, const QString& marca);
bool MarcaArrastrada(int codigo, const QString& marca);

// A contact identifier is "ID" and five digits. Openers also hand the form a
// company name in the same member; only an identifier may become a link.
bool EsIdentificadorContacto(const QString& texto);
