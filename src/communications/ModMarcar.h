#pragma once
// The modem dialler: it dials a number through the Hayes modem on the
// start-up form's serial line (Comm1), waits for the modem's "OK", lets the
// user pick up the handset and hangs the modem up, leaving the call on the
// telephone. A call with a reason is written to the current category's call
// log.
#include <QString>
#include <QtGlobal>

class QObject;
namespace platform {
class Form;
}

// How long the dialler waits for a modem to show it is there, by echoing
// the dial or answering it: a modem does at once, so a line still silent
// after this holds none, and the dial fails.
inline constexpr int kEsperaRespuestaModemSegundos = 5;
// How long a modem that answered may take to confirm the dial with its
// "OK": a long number dialled by pulses takes a while.
inline constexpr int kEsperaModemSegundos = 30;

// What of a stored prefix and dial mode reaches the modem: the prefix keeps
// only what a modem dials (digits, "+", "*", "#", "," pause, "W" wait for a
// tone, "P" pulse), upper-cased; a mode other than "DT", "DP" or "DZ" dials
// as plain "D". Only the digits of the number itself are dialled.
QString PrefijoMarcable(const QString& prefijo);
QString ModoMarcable(const QString& modo);

// Dials numero. anfitrion is the caller's host window (the line used is
// always the start-up form's). puerto 0 means the port is searched for
// first, and the port found is written back into it. The prefix is dialled
// only when usarPrefijo. idContacto is the caller's record's contact (not
// stored). Refused while another dial waits for the modem.
void MarcarTelefono(QObject* anfitrion, const QString& numero, const QString& nombre, const QString& idContacto,
                    qint16& puerto, const QString& modo, QString prefijo, bool usarPrefijo);

// The modem's port after inicio (0 to 15), searched up to port 16 on the
// start-up form's line; 0 when none answers or the user cancels. ventana,
// when given, shows the search in its LblBuscar and PrgrBar.
qint16 BuscarPuertoModem(qint16 inicio, platform::Form* ventana);

// Asks for a number and dials it without the prefix. Does nothing while
// another dial waits for the modem: its question would hold that dial's end.
void MarcarDirecto();

// Writes one outgoing call into the current category's call log and shows
// the log. Raises the database's error when the row cannot be written.
void RegistrarLlamada(const QString& numero, const QString& nombre, const QString& motivo, const QString& idContacto);
