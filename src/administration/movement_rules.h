#pragma once
// The rules of a movement that need no window: how a typed amount becomes
// the money text the boxes show, how the settlement mark follows from the
// two amounts, and what counts as a contact identifier.
#include "shared/total_exacto.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// An amount box's text after the user left it: a text that reads as an
// amount (ImporteDeTexto) becomes its money text in the locale's notation,
// "12,50$" or "12.50$"; anything else stays as typed, so the save can name it.
QString NormalizarImporte(const QString& texto);

// A money text or typed amount as ten-thousandths, the unit money is stored
// in, in either decimal notation whatever the locale (LeerImporteTecleado);
// nullopt when the text is no amount.
std::optional<qint64> ImporteDeTexto(const QString& texto);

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
