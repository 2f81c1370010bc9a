/*
 * Turns stored money values into optional amounts held as 128-bit totals, adds them, and turns
 * them into the texts and cells the windows show. An amount the program cannot hold is a nullopt:
 * SumarImportes passes it on through every sum, and the text functions turn it into the words for
 * none.
 */
#include "shared/importe_guardado.h"

#include "platform/widgets/flexgrid.h"
#include "shared/ModFuncion.h"


Importe ImporteGuardado(const db::Variant& valor)
{
    if (valor.isNull() || valor.isEmpty())
        return TotalExacto(0);
    // A text in a money field is no amount, whatever digits it holds.
    if (valor.type() == db::Variant::Type::String)
        return std::nullopt;
    // toCurrency gives ten-thousandths and clears ok for a value it cannot read as money, which is
    // then refused rather than clipped to some other amount.
    bool ok = false;
    const qint64 diezmilesimos = valor.toCurrency(&ok);
    if (!ok)
        return std::nullopt;
    return RedondearTotalCentavos(diezmilesimos);
}

Importe SumarImportes(const Importe& a, const Importe& b, int signo)
{
    if (!a || !b)
        return std::nullopt;
    // signo becomes a TotalExacto before the product, so the product is 128-bit: with signo -1,
    // 150.0000 and 30.5000 give 119.5000.
    return *a + TotalExacto(signo) * *b;
}

QString TextoImporteCelda(const Importe& importe, const QString& signo)
{
    return importe ? FormatearTotalExacto(*importe, signo) : kImporteFueraDeRango;
}

QString TextoTotal(const Importe& total, const QString& signo)
{
    return total ? FormatearTotalExacto(*total, signo) : kSinTotal;
}

QString TextoNotaImporte(const Importe& importe)
{
    return importe ? ImportePlano(*importe) + QLatin1Char('$') : kImporteFueraDeRango;
}

QString TextoImporteNoGuardado(const db::Variant& valor)
{
    return ImporteGuardado(valor) ? QString() : kImporteFueraDeRango;
}

void PonerImporteCelda(platform::FlexGrid& grilla, int fila, int col, const Importe& importe)
{
    // The cell's type follows the amount, so "fuera de rango" is stored as general text and never
    // as a number.
    grilla.setTextMatrix(fila, col, TextoImporteCelda(importe), importe ? platform::flexCellNumber
                                                                        : platform::flexCellGeneral);
}

void PonerTotalCelda(platform::FlexGrid& grilla, int fila, int col, const Importe& total)
{
    grilla.setTextMatrix(fila, col, TextoTotal(total), total ? platform::flexCellNumber : platform::flexCellGeneral);
}

std::optional<Importe> LeerTotal(const QString& texto)
{
    // "sin total" is a real answer: an engaged outer optional that holds an empty Importe, unlike
    // the outer nullopt for unreadable text.
    if (texto == kSinTotal)
        return Importe();
    if (const std::optional<TotalExacto> valor = LeerTotalExacto(texto))
        return Importe(*valor);
    return std::nullopt;
}
