#pragma once
// Small helpers shared by many forms: weekday and month names, days in a
// month, hour texts typed by the user, hour arithmetic, money texts, column
// width clamp, parts of a file path, and the literals of query texts.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "shared/total_exacto.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <optional>

// Weekday 1 (Sunday) to 7 (Saturday); any other number gives "ERROR".
QString ObtenerNombreDia(qint16 n);
// Month 1 to 12; any other number gives "ERROR".
QString ObtenerNombreMes(qint16 n);
// Days in the month, with the Gregorian leap years (1900 and 2100 are not
// leap years, 2000 is); a month outside 1 to 12 gives 1.
qint16 CalcularDiasMes(qint16 mes, qint16 anio);

// A day as the windows' date lines show it: "viernes, 15 mar 2024"; an
// empty text for an invalid date.
QString FormatearFechaLarga(const QDate& fecha);

// Normalise an hour typed as digits: "9" -> "09:00", "930" -> "09:30".
QString FormatearHoraHM(const QString& texto);
// The same to hours, minutes and seconds: "09:30" -> "09:30:00".
QString FormatearHoraHMS(const QString& texto);
// Adds ("+") or subtracts ("-") two "HH:MM" hours, wrapping round midnight;
// any other operator gives "00:00".
QString OperarHoras(const QString& hora1, const QString& hora2, const QString& operador);
// Hours as a number to "HH:MM": 8.5 -> "08:30". A whole part outside the
// 16-bit range gives an empty text.
QString ConvertirHorasTexto(double horas);

// Money text: the amount with two decimals and the locale's decimal
// separator, no thousands separators, then signo: -12 and "$" -> "-12.00$".
// These and the data grids' money columns are all written by
// platform::moneyText.
// The amount is first held to four decimals as money is stored. A value
// outside the money range (about +-922 337 203 685 477) gives an empty text.
QString FormatearImporte(double valor, const QString& signo);
// The same without a sign after it.
QString FormatearDecimal(double valor);
// An amount as a person types it, in ten-thousandths, rounded once to the
// cent (halves away from zero), in the locale's notation and in the other
// one: "1234,56" and "1234.56" alike. A single "," or "." is the decimal
// mark, except the locale's thousands separator between a first group of
// one to three digits (not starting with 0) and exactly three digits: under
// a decimal comma "1.500" is 1500 while "1,500", "1.5" and "1234.567" are
// decimals; under a decimal point "1,500" is 1500. Thousands may also be
// grouped when both marks are there ("1.234,56", "1,234.56": the last is the
// decimal mark) or with one mark repeated in groups of three ("1.234.567").
// Where the system groups with another sign (the Swiss apostrophe, the
// space of Portugal or France, in any of their forms) that sign groups
// thousands too, and where it groups as India does ("12,34,567") so do its
// groups: whatever amount a window shows reads back as itself. A leading
// "-" (or "−") or "+", a "$" before or after the number and blanks around
// it are allowed; digits of any script are read as digits. Read over the whole range of a total, so that a typed
// amount past what money holds is still read as the amount it is; nullopt
// for anything else.
std::optional<TotalExacto> LeerTotalTecleado(const QString& texto);
// "#####0.00" of the amount, halves of a cent away from zero as
// FormatearImporte rounds, then signo.
QString FormatearImporteExacto(qint64 diezmilesimos, const QString& signo);
// The amount as its money text shows it: to the cent, halves away from zero.
qint64 RedondearCentavos(qint64 diezmilesimos);

// Totals: money texts read and written over the whole range of a total (no
// upper limit but 30 whole digits), so that a total past the money range
// still shows exactly, with its sign: blanks around, a leading "-", the
// locale's decimal separator (or ".") and a trailing "$"; a fifth decimal
// rounds half to even, as money does. The same texts as
// FormatearImporteExacto within the money range.
std::optional<TotalExacto> LeerTotalExacto(const QString& texto);
QString FormatearTotalExacto(TotalExacto diezmilesimos, const QString& signo);
// A total to the cent, halves away from zero.
TotalExacto RedondearTotalCentavos(TotalExacto diezmilesimos);
// An amount as a plain number, with no decimals beyond those it has and
// the locale's decimal separator: 150.5, 12, -0.25; what a due movement's
// sticky note says is still open.
QString ImportePlano(TotalExacto diezmilesimos);

// Column widths in twips held between 900 and 2500.
float LimitarAnchoColumna(float ancho);

// Parts of a path; "/" and "\" both separate folders.
// After the last separator; "" when there is none or the path ends in one.
QString ObtenerNombreArchivo(const QString& ruta);
// Up to and including the last separator; "" for an empty path; the first
// character when there is no separator.
QString ObtenerCarpeta(const QString& ruta);

// Literals for query texts. Every value typed by the user reaches a query
// through TextoSQL, so a quote in it can never end the literal early.
// "O'BRIEN" -> 'O''BRIEN'
QString TextoSQL(const QString& texto);
// A text that Like matches as itself only: each of its pattern characters
// (* ? # [) stands between brackets. "5*[3]" -> "5[*][[]3]". The pattern
// still goes through TextoSQL.
QString PatronLiteral(const QString& texto);
// #M-D-YYYY# of a valid date, with four digits for the year, so no
// two-digit year window applies.
QString FechaSQL(const QDate& fecha);
// #hh:mm:ss#
QString HoraSQL(const QTime& hora);

// Look-ups in a recordset; column arguments are positions in its field
// list, from 0. Both leave rs on the record found and ignore every error.
//
// The value of column campoResultado of the first record whose column
// campoClave equals texto, as text; " " (one blank) when nothing matches or
// the value is Null. texto is compared as a number on a numeric column (a
// texto that is no number matches nothing), as a date on a date column and
// as text on any other.
QString BuscarValor(const QString& texto, db::Recordset& rs, qint16 campoClave, qint16 campoResultado);
// Column campoResultado of the first record whose column campoClave equals
// the text texto, only when its yes/no column campoMarca is true; "" when
// nothing matches, the mark is not set or the value is Null.
QString BuscarValorMarcado(const QString& texto, db::Recordset& rs, qint16 campoClave, qint16 campoResultado,
                           qint16 campoMarca);
// The latest date in column indiceCampo of a table, never earlier than
// 1 January 1950 (also when the table is empty or cannot be read). Uses
// GL_RsConsulta and leaves it unset.
QDate ObtenerFechaMaxima(db::Database db, const QString& tabla, qint16 indiceCampo);
