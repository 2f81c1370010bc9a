/*
 * Fills the money-movements table of the main database with income and expense rows drawn from the
 * household concept list. Each row has a due date around today, a document date up to 20 days
 * before it, and an amount in the concept's range. Its payment outcome depends on whether the due
 * date has passed. Amounts are kept in cents and written with two decimals, and every row goes
 * through one BulkWriter transaction that commits on return.
 */
#include "support/demo/demo_data.h"

#include "platform/services/clock.h"

#include <QDate>

namespace demo {

namespace {

struct Concepto {
    const char* empresa;
    const char* tipoMov; // "E" income, "S" expense
    const char* tipo;    // "F" fixed, "V" variable
    const char* tipDoc;
    int minimo, maximo;  // amount range, whole units
};

// A household's usual income and expenses, with amounts of their kind.
const Concepto kConceptos[] = {
    {"SUELDO", "E", "F", "REC", 450000, 650000},
    {"HONORARIOS", "E", "V", "FAC", 40000, 180000},
    {"JUBILACIÓN", "E", "F", "REC", 180000, 260000},
    {"INTERESES PLAZO FIJO", "E", "V", "DEP", 5000, 30000},
    {"ALQUILER DEPTO", "S", "F", "REC", 180000, 260000},
    {"EXPENSAS EDIFICIO", "S", "F", "RES", 45000, 90000},
    {"EDENOR", "S", "V", "FAC", 9000, 42000},
    {"METROGAS", "S", "V", "FAC", 6000, 38000},
    {"AYSA", "S", "F", "FAC", 5000, 12000},
    {"TELEFÓNICA", "S", "F", "FAC", 8000, 16000},
    {"FIBERTEL", "S", "F", "FAC", 14000, 22000},
    {"OSDE", "S", "F", "CUO", 90000, 160000},
    {"LA SEGUNDA SEGUROS", "S", "F", "CUO", 25000, 48000},
    {"COLEGIO SAN JOSÉ", "S", "F", "CUO", 80000, 120000},
    {"GIMNASIO OLÍMPICO", "S", "F", "CUO", 15000, 25000},
    {"ARBA", "S", "F", "CUO", 6000, 20000},
    {"MUNICIPALIDAD", "S", "F", "CUO", 4000, 15000},
    {"FARMACIA DEL ÁNGEL", "S", "V", "TIK", 2500, 35000},
    {"PANADERÍA LA ESPAÑOLA", "S", "V", "TIK", 1500, 9000},
    {"CAÑADA SERVICIOS", "S", "V", "FAC", 12000, 70000},
};

const char* const kFormas[] = {"EFECTIVO", "DEBITO AUTOMATICO", "TRANSFERENCIA", "TARJETA DE CREDITO", "CHEQUE"};
const char* const kBancos[] = {"BANCO NACIÓN", "BANCO GALICIA", "SANTANDER RÍO", "BANCO PROVINCIA"};
// Three of the eight entries are empty, so about three rows in eight get no note.
const char* const kNotas[] = {"", "", "", "Pedir factura a nombre de la señora.", "Reclamar el recargo por mora.",
                              "Vence otra vez el mes próximo.", "Pagado en la sucursal del centro.",
                              "Débito rechazado una vez; avisar al banco."};

QString importe(qint64 centavos)
{
    // Splits cents into whole units and two padded decimals: 12345678 gives "123456.78", and 5
    // gives "0.05".
    return QString::number(centavos / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

// Movements around today: a small set spans about a month either side, the
// full set ten years up to a few months ahead. Past ones are mostly settled,
// coming ones mostly pending.
void fillMovimientos(db::Database& principal, int cantidad, quint32 seed, int vinculables)
{
    if (cantidad <= 0)
        return;
    Random r(seed);
    const QDate hoy = platform::today();
    // Up to 200 rows use a window of 30 days either side of today; more rows use 3650 days back
    // and 120 days ahead.
    const int diasAtras = cantidad <= 200 ? 30 : 3650;
    const int diasAdelante = cantidad <= 200 ? 30 : 120;
    BulkWriter escritor(principal);
    for (int i = 0; i < cantidad; ++i) {
        const Concepto& c = kConceptos[r.between(0, int(std::size(kConceptos)) - 1)];
        const QDate vto = hoy.addDays(r.between(-diasAtras, diasAdelante));
        const QDate doc = vto.addDays(-r.between(0, 20));
        // A whole amount from the concept's range, in cents, plus 0 to 99 cents: 450000 units and
        // 37 cents give 45000037.
        const qint64 aPagar = qint64(r.between(c.minimo, c.maximo)) * 100 + r.between(0, 99);
        qint64 pagado = 0;
        if (vto < hoy) {
            const int suerte = r.between(1, 100);
            // For a past due date, a draw of 1-80 is paid in full, 81-90 half (in integer cents),
            // 91-93 overpaid by 1500 cents, and 94-100 unpaid. For a due date today or later, one
            // row in ten is already paid in full.
            pagado = suerte <= 80 ? aPagar : suerte <= 90 ? aPagar / 2 : suerte <= 93 ? aPagar + 1500 : 0;
        } else if (r.chance(10)) {
            pagado = aPagar;
        }
        // NC when nothing is paid, CT when the paid amount equals the amount owed, CE when it is
        // more, and CP when it is less.
        const QString marca = pagado == 0 ? QStringLiteral("NC")
            : pagado == aPagar            ? QStringLiteral("CT")
            : pagado > aPagar             ? QStringLiteral("CE")
                                          : QStringLiteral("CP");
        const QString forma = QLatin1String(kFormas[r.between(0, int(std::size(kFormas)) - 1)]);
        const bool cheque = forma == QLatin1String("CHEQUE");
        // The cheque number and bank are set only for the cheque form; other forms store empty
        // quoted texts, not Null.
        const QString cheq = cheque ? QString::number(r.between(10000000, 99999999)) : QString();
        const QString banco = cheque ? QString::fromUtf8(kBancos[r.between(0, int(std::size(kBancos)) - 1)]) : QString();
        // Two zero-padded blocks: 12 and 345 give "0012-00000345".
        const QString documento = QStringLiteral("%1-%2").arg(r.between(1, 9999), 4, 10, QLatin1Char('0'))
                                      .arg(r.between(1, 99999999), 8, 10, QLatin1Char('0'));
        const QString notas = QString::fromUtf8(kNotas[r.between(0, int(std::size(kNotas)) - 1)]);
        // About 8 rows in 100 link to a contact; the rest store an empty quoted text.
        const QString vinculo = r.chance(8) ? QStringLiteral("ID%1").arg(r.between(1, vinculables), 5, 10, QLatin1Char('0'))
                                            : QString();
        // Three arg() calls of 9, 9 and 1 values fill %1-%19 in turn. The payment-date column
        // always gets the due date. The creation date is the document date, and the change date is
        // the due date only when something was paid. The times, the no-warn flag, the category and
        // the single instalment are literals. The instalment amount equals the amount owed.
        escritor.execute(
            QStringLiteral("INSERT INTO DAdmin (DADM_FECVTO, DADM_FECDOC, DADM_FECPAG, DADM_EMPRESA, DADM_TIPOMOV, "
                           "DADM_TIPO, DADM_TIPDOC, DADM_DOCUM, DADM_IMPAPAG, DADM_IMPPAGADO, DADM_FOPA, DADM_CHEQUE, "
                           "DADM_BANCO, DADM_MARCA, DADM_NOAVISAR, DADM_NOTAS, DADM_FECALT, DADM_HORALT, DADM_FECMOD, "
                           "DADM_HORMOD, DADM_IDAPLICA, DADM_VINCULO, DADM_CUOTAS, DADM_CUOPAG, DADM_IMPCUOTA) "
                           "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, False, %15, %16, "
                           "#10:30:00#, %17, #18:15:00#, 'GENERAL', %18, 1, 1, %19)")
                .arg(fecha(vto), fecha(doc), fecha(vto), texto(QString::fromUtf8(c.empresa)),
                     texto(QLatin1String(c.tipoMov)), texto(QLatin1String(c.tipo)), texto(QLatin1String(c.tipDoc)),
                     texto(documento), importe(aPagar))
                .arg(importe(pagado), texto(forma), texto(cheq), texto(banco), texto(marca), texto(notas),
                     fecha(doc), fecha(pagado > 0 ? vto : doc), texto(vinculo))
                .arg(importe(aPagar)));
    }
}

} // namespace demo
