/*
 * Writes the anniversary rows into the main database. The first three rows fall today, in two days
 * and in four days; the rest are spread in order over one calendar year, with a few days of
 * jitter. Each row is either a birthday or an event text built from the local template list. A
 * birthday gets a phone, and may also get a contact link, a mobile and an e-mail. All rows go
 * through one BulkWriter transaction, which commits when the function returns, and the week column
 * comes from the local week-number helper.
 */
#include "support/demo/demo_data.h"

#include "platform/services/clock.h"

#include "shared/ModFuncion.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

namespace demo {

namespace {

// Reasons that are not birthdays; %1 stands for a first name, %2 for a surname.
const QStringList& motivos()
{
    // Built once on the first call and shared by every later call.
    static const QStringList l = {
        QStringLiteral("Aniversario de casamiento de %1 y %2"),
        QStringLiteral("Fallecimiento de la abuela %1"),
        QStringLiteral("Graduación de %1 %2"),
        QStringLiteral("Ingreso de %1 a la empresa"),
        QStringLiteral("Día del santo de %1"),
        QStringLiteral("Mudanza a la casa de la calle Güemes"),
        QStringLiteral("Bautismo de %1 %2"),
        QStringLiteral("Aniversario de novios: %1 y %2\nCena en el restaurante de siempre"),
        QStringLiteral("Jubilación de %1 %2"),
        QStringLiteral("Recibimiento de %1 en la Universidad"),
    };
    return l;
}

int semana(const QDate& d)
{
    // Weeks start on Sunday. This is how many days 1 January lies past the Sunday before it; Qt
    // numbers Monday 1 to Sunday 7, so Sunday becomes 0. In 2001, 1 January is a Monday, so the
    // offset is 1. Saturday 6 January then gives (5 + 1) / 7 + 1 = 1, and Sunday 7 January gives
    // (6 + 1) / 7 + 1 = 2.
    const int domingosAntes = QDate(d.year(), 1, 1).dayOfWeek() % 7;
    return (d.dayOfYear() - 1 + domingosAntes) / 7 + 1;
}

} // namespace

// Birthdays linked to contacts of the first category and other yearly
// events, spread over the whole year; a few fall today and in the coming
// days so that the day windows have something to show.
void fillAniversarios(db::Database& principal, int cantidad, quint32 seed, int vinculables)
{
    Random r(seed);
    BulkWriter w(principal);
    const QDate hoy = platform::today();
    for (int i = 0; i < cantidad; ++i) {
        QDate dia;
        if (i < 3)
            dia = hoy.addDays(i * 2); // today, in two days, in four days
        else
            dia = QDate(2001, 1, 1).addDays(((i - 3) * 365) / std::max(1, cantidad - 3) + r.between(0, 9));
        const bool cumple = r.chance(55);
        const int anio = cumple ? r.between(1938, 2019) : r.between(1960, 2023);
        QDate origen(anio, dia.month(), dia.day());
        // Only a 29 February can fail here. It can come from today's date in a leap year paired
        // with a non-leap random year, and it moves to the 28th.
        if (!origen.isValid())
            origen = QDate(anio, dia.month(), 28);
        const QString nombre = r.pick(nombres());
        const QString apellido = r.pick(apellidos());
        QString motivo;
        QString vinculo;
        QString apellidoVinculo;
        QString telefono, celular, correo;
        if (cumple) {
            motivo = QStringLiteral("Cumpleaños de ") + apellido.toUpper() + QStringLiteral("; ") + nombre;
            if (r.chance(70)) {
                vinculo = QStringLiteral("ID%1").arg(r.between(1, vinculables), 5, 10, QLatin1Char('0'));
                apellidoVinculo = apellido.toUpper();
            }
            telefono = QStringLiteral("011-4%1").arg(r.between(1000000, 9999999));
            if (r.chance(60))
                celular = QStringLiteral("15-%1").arg(r.between(30000000, 69999999));
            if (r.chance(50))
                correo = nombre.toLower().normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("[^a-z]")))
                    + QStringLiteral("@correo.com.ar");
        } else {
            // Placeholders are replaced literally, so a template holding only %1, or none, keeps
            // its other text unchanged.
            motivo = QString(r.pick(motivos())).replace(QLatin1String("%1"), nombre).replace(QLatin1String("%2"), apellido);
        }
        const QDate alta = hoy.addDays(-r.between(30, 900));
        // Creation is 30 to 900 days back and the change at most 29 days later, so both dates stay
        // in the past.
        const QDate modificado = alta.addDays(r.between(0, 29));
        // An empty optional field goes in as an unquoted Null rather than an empty quoted text.
        const auto opcional = [](const QString& v) { return v.isEmpty() ? QStringLiteral("Null") : texto(v); };
        // The order must match the column list of the INSERT below, one value per column.
        const QStringList valores = {
            QString::number(origen.month()), QString::number(origen.day()), QString::number(origen.year()),
            texto(ObtenerNombreMes(qint16(origen.month()))), texto(motivo),
            r.chance(10) ? QStringLiteral("True") : QStringLiteral("False"), texto(QStringLiteral("GENERAL")),
            opcional(vinculo), opcional(apellidoVinculo), opcional(telefono), opcional(celular), opcional(correo),
            fecha(alta), fecha(modificado), texto(QStringLiteral("0-Normal")), QString::number(semana(origen)),
        };
        w.execute(QStringLiteral("INSERT INTO DAniversario (ANI_MES, ANI_DIA, [ANI_AÑO], ANI_NOMMES, ANI_MOTIVO, "
                                 "ANI_NOAVISAR, ANI_IDAPLICA, ANI_VINCULO, ANI_APELLI, ANI_TELEFONO, ANI_CELULAR, "
                                 "ANI_EMAIL, ANI_FECALT, ANI_FECMOD, ANI_PRIOR, ANI_SEMANA) VALUES (")
                  + valores.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
}

} // namespace demo
