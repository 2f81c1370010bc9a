#pragma once
// Stored amounts as every window shows and sums them.
//
// Money is kept in ten-thousandths, and other programs write amounts with
// fractions of a cent. The windows show each amount to the cent, and each
// total is the sum of the amounts as shown, each rounded first: so a total
// is what its rows add up to, and a movement counts the same whether it is
// listed or brought forward into a balance. What is still open of a
// movement is the difference of its two amounts as shown.
//
// Another program may also have written into a money field what money
// cannot hold: a real far beyond its range, or a text. Such an amount is
// never shown or summed as another one: its cell reads "fuera de rango",
// and every total that would hold it "sin total".
#include "platform/db/variant.h"
#include "shared/total_exacto.h"

#include <QString>
#include <optional>

namespace platform {
class FlexGrid;
}

// An amount to the cent, in ten-thousandths; nullopt for one the program
// cannot hold.
using Importe = std::optional<TotalExacto>;

inline const QString kImporteFueraDeRango = QStringLiteral("fuera de rango");
inline const QString kSinTotal = QStringLiteral("sin total");

// A money field's value as shown: to the cent, halves away from zero. No
// value is zero.
Importe ImporteGuardado(const db::Variant& valor);

// a + signo * b; nothing when either is nothing.
Importe SumarImportes(const Importe& a, const Importe& b, int signo = 1);

// What is still open of a movement: its amount less what was settled, each
// as shown.
inline Importe SaldoMovimiento(const Importe& aPagar, const Importe& pagado)
{
    return SumarImportes(aPagar, pagado, -1);
}

// A running total of amounts as shown; once it is given one the program
// cannot hold, it has none.
class TotalImportes {
public:
    void sumar(const Importe& importe, int signo = 1) { total_ = SumarImportes(total_, importe, signo); }
    const Importe& valor() const { return total_; }

private:
    Importe total_ = TotalExacto(0);
};

// A cell's money text, "-1234,50$", or "fuera de rango".
QString TextoImporteCelda(const Importe& importe, const QString& signo = QStringLiteral("$"));
// A total's money text, or "sin total".
QString TextoTotal(const Importe& total, const QString& signo = QStringLiteral("$"));
// What a sticky note says is still open: the plain number and "$",
// "150.5$" (ImportePlano), or "fuera de rango".
QString TextoNotaImporte(const Importe& importe);
// For a data grid's money column: "fuera de rango" for an amount the
// program cannot hold, else nothing (a null text), so that the column's
// number format shows it.
QString TextoImporteNoGuardado(const db::Variant& valor);
// An amount's or a total's money text into a grid's cell, which then holds
// the number it shows; the words for none ("fuera de rango", "sin total")
// are text.
void PonerImporteCelda(platform::FlexGrid& grilla, int fila, int col, const Importe& importe);
void PonerTotalCelda(platform::FlexGrid& grilla, int fila, int col, const Importe& total);
// A total's text read back: its amount, or nothing for "sin total"; no
// answer at all (the outer nullopt) for a text that is neither.
std::optional<Importe> LeerTotal(const QString& texto);
