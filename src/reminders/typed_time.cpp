/*
 * Trims the typed text and passes it to FormatearHoraHMS only when it holds nothing but digits and
 * colons; typedTime parses the result strictly as HH:mm:ss.
 */
#include "reminders/typed_time.h"

#include "shared/ModFuncion.h"

QString normalizeTypedTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    for (QChar c : trimmed)
        if (!c.isDigit() && c != QLatin1Char(':'))
            return text;
    return FormatearHoraHMS(trimmed);
}

QTime typedTime(const QString& text) { return QTime::fromString(text, QStringLiteral("HH:mm:ss")); }
