#include "administration/movement_rules.h"

#include "shared/ModFuncion.h"
#include "shared/globales.h"
#include "shared/number_text.h"

#include <QRegularExpression>
#include <limits>

QString ComaDecimal(const QString& texto)
{
    if (!GL_ComaDecimal)
        return texto;
    QString t = texto;
    const qsizetype punto = t.indexOf(QLatin1Char('.'));
    if (punto >= 0)
        t[punto] = QLatin1Char(',');
    return t;
}

std::optional<qint64> ImporteDeTexto(const QString& texto)
{
    const std::optional<double> valor = LeerImporte(texto);
    if (!valor)
        return std::nullopt;
    return number_text::roundHalfEven(*valor * 10000.0, std::numeric_limits<qint64>::min(),
                                      std::numeric_limits<qint64>::max());
}

QString TextoImporte(qint64 diezmilesimos) { return FormatearImporteExacto(diezmilesimos, QStringLiteral("$")); }

QString NormalizarImporte(const QString& texto)
{
    const QString t = ComaDecimal(texto);
    const std::optional<qint64> importe = ImporteDeTexto(t);
    if (!importe)
        return t;
    const QString dinero = TextoImporte(*importe);
    // Beyond what money holds the text stays as typed, and the save says so.
    return dinero.isEmpty() ? t : dinero;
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
