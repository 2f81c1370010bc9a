#include "shared/importe_guardado.h"

#include "shared/ModFuncion.h"

#include <limits>

Importe ImporteGuardado(const db::Variant& valor)
{
    if (valor.isNull() || valor.isEmpty())
        return TotalExacto(0);
    // A text in a money field is no amount, whatever digits it holds.
    if (valor.type() == db::Variant::Type::String)
        return std::nullopt;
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
    return *a + TotalExacto(signo) * *b;
}

QString TextoImporteCelda(const Importe& importe, const QString& signo)
{
    if (!importe)
        return kImporteFueraDeRango;
    // One amount fits 64 bits: written the quick way, as a summary writes
    // two in each of a hundred thousand rows.
    if (*importe >= std::numeric_limits<qint64>::min() && *importe <= std::numeric_limits<qint64>::max())
        return FormatearImporteExacto(qint64(*importe), signo);
    return FormatearTotalExacto(*importe, signo);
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

std::optional<Importe> LeerTotal(const QString& texto)
{
    if (texto == kSinTotal)
        return Importe();
    if (const std::optional<TotalExacto> valor = LeerTotalExacto(texto))
        return Importe(*valor);
    return std::nullopt;
}
