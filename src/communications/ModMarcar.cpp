#include "communications/ModMarcar.h"

#include "frame/FrmSysLogin.h"
#include "frame/ModCerrar.h"
#include "frame/ModForms.h"
#include "frame/modem_port_search.h"
#include "platform/db/recordset.h"
#include "platform/forms/form.h"
#include "platform/services/clock.h"
#include "platform/services/comm_control.h"
#include "platform/services/desktop.h"
#include "platform/services/messagebox.h"
#include "platform/services/services.h"
#include "shared/ModOpen.h"
#include "shared/globales.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Anything that ends a dial before the pick-up: the one failure message is
// shown for all of them.
struct LlamadaFallida {};

void exigir(bool hecho)
{
    if (!hecho)
        throw LlamadaFallida{};
}

// Modem replies that end a dial without a connection.
bool esRespuestaDeFallo(const QString& recibido)
{
    for (const char* r : {"ERROR", "NO CARRIER", "BUSY", "NO DIALTONE", "NO DIAL TONE", "NO ANSWER"})
        if (recibido.contains(QLatin1String(r)))
            return true;
    return false;
}

// Lets the program run for a moment: the clock, the alarm and the user's
// clicks go on while the modem dials.
void cederUnMomento()
{
    QEventLoop espera;
    QTimer::singleShot(15, &espera, &QEventLoop::quit);
    espera.exec();
}

// Waits for the modem's "OK" to the dial, gathering what it sends in pieces.
// An error reply, a line gone, a line that stays silent (no modem answers
// on it) or the time-out end the wait as a failure.
void esperarConfirmacion(platform::CommControl& com)
{
    const QDateTime inicio = platform::now();
    QString recibido;
    for (;;) {
        cederUnMomento();
        exigir(com.PortOpen());
        if (com.InBufferCount() > 0)
            recibido += com.Input();
        if (recibido.contains(QLatin1String("OK")))
            return;
        exigir(!esRespuestaDeFallo(recibido));
        const int limite = recibido.isEmpty() ? kEsperaRespuestaModemSegundos : kEsperaModemSegundos;
        exigir(inicio.secsTo(platform::now()) < limite);
    }
}

void colgar(platform::CommControl& com)
{
    if (!com.PortOpen())
        return;
    com.Output(QStringLiteral("ATH\r"));
    com.setPortOpen(false);
}

void avisarFallo()
{
    platform::MsgBox(QStringLiteral("No se pudo completar la llamada......\r\n"
                                    "Verifique el Puerto del modem en Panel de Control\\Modems\\Propiedades(COMxx)...\r\n"
                                    "Configure el Nro.de Puerto segun el Numero de COMxx del P.de Control."),
                     0 + 16, QApplication::applicationName());
}

QString digitosDe(const QString& numero)
{
    QString digitos;
    for (const QChar c : numero)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    return digitos;
}

} // namespace

QString PrefijoMarcable(const QString& prefijo)
{
    // A prefix is a dial string of its own ("0," waits for the outside
    // line), but it is a stored text: anything else in it would reach the
    // modem as a command.
    QString marcable;
    for (const QChar c : prefijo.toUpper())
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("+*#,WP").contains(c))
            marcable += c;
    return marcable;
}

QString ModoMarcable(const QString& modo)
{
    const QString m = modo.trimmed().toUpper();
    if (m == QLatin1String("DT") || m == QLatin1String("DP") || m == QLatin1String("DZ"))
        return m;
    // Any other stored text would be sent as a command: dial in the
    // modem's own mode instead.
    return QStringLiteral("D");
}

namespace {

// Steps from setting up the line to the hang-up; the caller reports a
// failure and hangs up.
void marcarEnLinea(platform::CommControl& com, const QString& numero, const QString& nombre,
                   const QString& idContacto, qint16 puerto, const QString& modo, const QString& prefijo)
{
    if (com.PortOpen())
        com.setPortOpen(false);
    com.clearErr();
    exigir(com.setSettings(QString::number(GL_Velocidad) + QStringLiteral(",N,8,1")));
    exigir(com.setCommPort(puerto));
    exigir(com.setPortOpen(true));
    com.setInBufferCount(0);
    com.setOutBufferCount(0);
    const QString comando =
        QStringLiteral("AT") + ModoMarcable(modo) + PrefijoMarcable(prefijo) + digitosDe(numero) + QStringLiteral(";\r");

    QString texto = QStringLiteral("Marcando el Numero:  (") + prefijo + QStringLiteral(")") + numero
        + QStringLiteral("\r\n");
    if (nombre.size() >= 2)
        texto += QStringLiteral("de:  ") + nombre + QStringLiteral("\r\n");
    texto += QStringLiteral("\r\n");
    GL_Respuesta = qint16(platform::MsgBox(texto, 1 + 64, QStringLiteral("Marcando el Numero.")));
    if (GL_Respuesta == platform::vbCancel)
        return;

    exigir(com.Output(comando));
    esperarConfirmacion(com);
    platform::desktop().beep();
    platform::MsgBox(QStringLiteral("Descuelgue y luego presione <Enter> o haga <Click> en Aceptar."), 0 + 48,
                     QStringLiteral("Fin de Marcado"));
    if (!GL_MotivoMarcar.isEmpty()) {
        try {
            RegistrarLlamada(numero, nombre, GL_MotivoMarcar, idContacto);
        } catch (...) {
            throw LlamadaFallida{};
        }
    }
}

} // namespace

void MarcarTelefono(QObject* anfitrion, const QString& numero, const QString& nombre, const QString& idContacto,
                    qint16& puerto, const QString& modo, QString prefijo, bool usarPrefijo)
{
    Q_UNUSED(anfitrion); // the dialler owns one line, the start-up form's
    // The wait for the modem lets other windows run; a second dial from one
    // of them would share the line with the first.
    if (GL_MarcandoTelefono)
        return;
    struct EnCurso {
        EnCurso() { GL_MarcandoTelefono = true; }
        ~EnCurso() { GL_MarcandoTelefono = false; }
    } enCurso;
    GL_MotivoMarcar = platform::InputBox(QStringLiteral("Ingrese el motivo de la llamada si lo desea....."),
                                         QStringLiteral("Motivo de la LLamada"), GL_MotivoMarcar);
    if (!usarPrefijo)
        prefijo.clear();
    platform::CommControl& com = FrmSysLogin().Comm1();
    try {
        if (puerto == 0)
            puerto = BuscarPuertoModem(0, nullptr);
        marcarEnLinea(com, numero, nombre, idContacto, puerto, modo, prefijo);
    } catch (...) {
        avisarFallo();
    }
    colgar(com);
}

qint16 BuscarPuertoModem(qint16 inicio, platform::Form* ventana)
{
    constexpr int kEsperaSondeoMs = 400;
    return searchModemPort(FrmSysLogin().Comm1(), inicio, ventana, kEsperaSondeoMs);
}

void MarcarDirecto()
{
    if (GL_MarcandoTelefono)
        return;
    const QString numero = platform::InputBox(QStringLiteral("Ingrese el Numero a Marcar : "),
                                              QStringLiteral("Marcado directo."), QString())
                               .toUpper();
    if (numero.size() < 2)
        return;
    MarcarTelefono(&FrmSysLogin(), numero, QStringLiteral("Marcado Directo"), QString(), GL_PortModem, GL_Modo,
                   GL_Prefijo, false);
}

void RegistrarLlamada(const QString& numero, const QString& nombre, const QString& motivo, const QString& idContacto)
{
    Q_UNUSED(idContacto); // a recorded call is never linked to a contact
    // A fresh handle; one that other windows still use stays open for them.
    GL_DBCategoria = db::Database();
    AbrirBase(GL_DBCategoria, GL_Categoria, QStringLiteral("Ids"));
    AbrirConsulta(GL_DBCategoria, GL_RsTLLamados, QStringLiteral("TLLamados"));
    const QDateTime ahora = platform::now();
    try {
        db::Recordset& rs = GL_RsTLLamados;
        rs.AddNew();
        rs.Fields(QStringLiteral("MRC_TIPO")).setValue(QStringLiteral("S"));
        rs.Fields(QStringLiteral("MRC_NOMBRE")).setValue(nombre);
        rs.Fields(QStringLiteral("MRC_TELEFONO")).setValue(numero);
        rs.Fields(QStringLiteral("MRC_MOTIVO")).setValue(motivo);
        rs.Fields(QStringLiteral("MRC_ACCION")).setValue(QString());
        rs.Fields(QStringLiteral("MRC_ATIENDE")).setValue(QString());
        rs.Fields(QStringLiteral("MRC_DERIVADO")).setValue(QString());
        rs.Fields(QStringLiteral("MRC_IDAPLICA")).setValue(GL_Categoria);
        rs.Fields(QStringLiteral("MRC_VINCULO")).setValue(QString());
        rs.Fields(QStringLiteral("MRC_FECHA")).setValue(ahora.date());
        const QTime hora = ahora.time();
        rs.Fields(QStringLiteral("MRC_HORA")).setValue(QTime(hora.hour(), hora.minute(), hora.second()));
        rs.Update();
    } catch (...) {
        CerrarBaseCategoria();
        throw;
    }
    CerrarBaseCategoria();
    if (platform::Form* cuaderno = formByName(QStringLiteral("FrmLLamados")))
        cuaderno->Show();
}
