#include "administration/movement_rules.h"

#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/number_text.h"

#include <QRegularExpression>
#include <limits>

QString TextoImporte(TotalExacto diezmilesimos) { return FormatearTotalExacto(diezmilesimos, QStringLiteral("$")); }

namespace {

// The typed amount is already to the cent, as the box keeps it.
bool dentroDelMayor(TotalExacto diezmilesimos)
{
    return diezmilesimos <= kImporteMayor && diezmilesimos >= -kImporteMayor;
}

} // namespace

std::optional<qint64> ImporteDeMovimiento(const QString& texto)
{
    const std::optional<TotalExacto> importe = LeerTotalTecleado(texto);
    if (!importe || !dentroDelMayor(*importe))
        return std::nullopt;
    return qint64(*importe);
}

bool ImporteExcesivo(const QString& texto)
{
    const std::optional<TotalExacto> importe = LeerTotalTecleado(texto);
    return importe && !dentroDelMayor(*importe);
}

QString NormalizarImporte(const QString& texto)
{
    // Both notations are read whatever the locale, so the text is read as
    // typed: turning its point into a comma first would make "1.234,56"
    // unreadable. Past the largest amount the text stays as typed, and the
    // save says so.
    const std::optional<qint64> importe = ImporteDeMovimiento(texto);
    return importe ? TextoImporte(*importe) : texto;
}

QString MarcaMovimiento(qint64 aPagar, qint64 pagado)
{
    // Nothing settled wins over "part settled": an untouched movement is
    // "not settled", whatever is due.
    if (pagado == 0)
        return QStringLiteral("NC");
    if (pagado == aPagar)
        return QStringLiteral("CT");
    return pagado > aPagar ? QStringLiteral("CE") : QStringLiteral("CP");
}

bool MovimientoPendiente(const QString& marca)
{
    return marca == QLatin1String("NC") || marca == QLatin1String("CP");
}

bool MarcaListada(int codigo, const QString& marca)
{
    const QStringView m = QStringView(marca).left(2);
    switch (codigo) {
    case 0: return true;
    case 1: return m == u"CT";
    case 2: return m == u"CP" || m == u"NC";
    case 3: return m == u"NC";
    case 4: return m == u"CE";
    case 5: return m == u"CP";
    default: return false;
    }
}

bool MarcaArrastrada(int codigo, const QString& marca)
{
    const QStringView m = QStringView(marca).left(2);
    switch (codigo) {
    case 0: return true;
    case 1: return m == u"CP" || m == u"NC";
    case 2: return m == u"NC";
    case 3: return m == u"CT";
    case 4: return m == u"CE";
    case 5: return m == u"CP";
    default: return false;
    }
}

bool EsIdentificadorContacto(const QString& texto)
{
    static const QRegularExpression patron(QStringLiteral("^ID[0-9]{5}$"), QRegularExpression::CaseInsensitiveOption);
    return patron.match(texto.trimmed()).hasMatch();
}
