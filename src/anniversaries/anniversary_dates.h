#pragma once
// The date arithmetic of anniversaries: an anniversary recurs every year on
// its month and day, counted from the year of origin. Dates are always
// built from their numbers and kept in texts as ISO dates, so nothing here
// depends on how the user's locale writes a date.
#include <QDate>
#include <QString>

// Years completed on `hoy` since the origin (month, day, year); the count
// grows on the anniversary day itself, and an origin in the future gives 0.
// A 29 February origin counts its year from 1 March in common years.
int edadAniversario(int mes, int dia, int anio, const QDate& hoy);

// Week of the year with weeks beginning on Sunday and week 1 the week that
// holds 1 January.
int semanaDelAnio(const QDate& fecha);

// The anniversary's day in `anio`: 29 February falls on 28 February in a
// year without it. Invalid for a month or day that no year has.
QDate aniversarioEnAnio(int mes, int dia, int anio);

// A number held as text in one of the form's boxes; 0 when the box holds
// no number, as the age counts it.
int numeroDeTexto(const QString& texto, bool* ok = nullptr);
// The date a record's day, month and year boxes hold; invalid unless all
// three are numbers that make a date.
QDate fechaDeNumeros(const QString& dia, const QString& mes, const QString& anio);

// A date remembered in a control's tag, and back; an unreadable tag gives
// an invalid date.
QString fechaEnTag(const QDate& fecha);
QDate fechaDeTag(const QString& tag);

// "miércoles, 15 mar 2024", in Spanish whatever the system's language.
QString textoFechaLarga(const QDate& fecha);
// The system's short date (Spanish names, if any), always with four digits
// for the year.
QString textoFechaCorta(const QDate& fecha);
