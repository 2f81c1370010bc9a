// Dials end to end through the real serial port class: a pseudo-terminal
// pair made here, the program's line on its slave side, and on the master
// side a small Hayes modem that echoes each command and answers OK in two
// writes, the way a slow modem's reply reaches the line, or a line that
// opens and where nothing ever answers.
#include "comm_fixture.h"
#include "platform/services/serial_port.h"
#include "platform/services/services.h"

#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

class ModemEnPty {
public:
    // mudo: the line reads what the program sends and never answers, as a
    // port with no modem behind it.
    explicit ModemEnPty(bool mudo = false) : mudo_(mudo)
    {
        maestro_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (maestro_ < 0 || grantpt(maestro_) != 0 || unlockpt(maestro_) != 0)
            return;
        esclavo_ = QString::fromLocal8Bit(ptsname(maestro_));
        fcntl(maestro_, F_SETFL, fcntl(maestro_, F_GETFL) | O_NONBLOCK);
        aviso_ = std::make_unique<QSocketNotifier>(maestro_, QSocketNotifier::Read);
        QObject::connect(aviso_.get(), &QSocketNotifier::activated, [this] { leer(); });
    }
    ~ModemEnPty()
    {
        aviso_.reset();
        if (maestro_ >= 0)
            ::close(maestro_);
    }
    bool valido() const { return maestro_ >= 0 && !esclavo_.isEmpty(); }
    QString esclavo() const { return esclavo_; }
    QByteArrayList recibidos;

private:
    void leer()
    {
        char buffer[256];
        ssize_t n;
        while ((n = ::read(maestro_, buffer, sizeof buffer)) > 0)
            pendiente_.append(buffer, n);
        int cr;
        while ((cr = pendiente_.indexOf('\r')) >= 0) {
            const QByteArray linea = pendiente_.left(cr);
            pendiente_.remove(0, cr + 1);
            recibidos << linea;
            if (mudo_ || !linea.startsWith("AT"))
                continue;
            escribir(linea + "\r\r\nO");
            // The rest of the reply comes a moment later, from this modem
            // only: once it is gone its descriptor may be another line's.
            QTimer::singleShot(30, aviso_.get(), [this] { escribir("K\r\n"); });
        }
    }
    void escribir(const QByteArray& datos) { [[maybe_unused]] auto r = ::write(maestro_, datos.constData(), datos.size()); }

    bool mudo_ = false;
    int maestro_ = -1;
    QString esclavo_;
    QByteArray pendiente_;
    std::unique_ptr<QSocketNotifier> aviso_;
};

// The machine's real serial ports, but port 1 is the pseudo-terminal.
class PuertosPty : public platform::SystemSerialPortFactory {
public:
    explicit PuertosPty(QString esclavo) : esclavo_(std::move(esclavo)) {}
    QStringList devices() override { return {esclavo_}; }

private:
    QString esclavo_;
};

} // namespace

TEST_F(CommTest, ADialThroughARealSerialPortOnAPseudoTerminal)
{
    ModemEnPty modem;
    ASSERT_TRUE(modem.valido());
    PuertosPty puertos(modem.esclavo());
    platform::SerialPortFactory* anterior = platform::setSerialPortFactory(&puertos);
    GL_PortModem = 1;
    GL_Velocidad = 19200;
    GL_Modo = QStringLiteral("DP");
    fakes.dialogs.type(QStringLiteral("Turno"));
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbOK);
    // A modem that never gets to answer would keep the dialler waiting: the
    // clock then runs out the wait instead of the test hanging.
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] { fakes.clock.advance(1); });
    reloj.start(200);

    MarcarTelefono(&FrmSysLogin(), QStringLiteral("4555-1234"), QStringLiteral("Ana"), QString(), GL_PortModem,
                   GL_Modo, GL_Prefijo, true);
    reloj.stop();
    // The hang-up is written as the line closes; let it reach the modem.
    QTRY_COMPARE(modem.recibidos.size(), 2);
    platform::setSerialPortFactory(anterior);

    EXPECT_EQ(modem.recibidos, (QByteArrayList{"ATDP045551234;", "ATH"}));
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[1].title, "Fin de Marcado");
    EXPECT_FALSE(FrmSysLogin().Comm1().PortOpen());
    ASSERT_EQ(llamadas().size(), 1);
    EXPECT_TRUE(llamadas()[0].startsWith(QStringLiteral("S|Ana|4555-1234|")));
}

// Stored texts that hold modem commands, on a real line: only the dial
// goes out, and the modem is hung up after it.
TEST_F(CommTest, CommandsInStoredTextsNeverReachARealLine)
{
    ModemEnPty modem;
    ASSERT_TRUE(modem.valido());
    PuertosPty puertos(modem.esclavo());
    platform::SerialPortFactory* anterior = platform::setSerialPortFactory(&puertos);
    GL_PortModem = 1;
    GL_Modo = QStringLiteral("DT\rATZ");
    GL_Prefijo = QStringLiteral("0;ATH+++");
    fakes.dialogs.type(QString());
    fakes.dialogs.answer(platform::vbOK);
    fakes.dialogs.answer(platform::vbOK);
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [&] { fakes.clock.advance(1); });
    reloj.start(200);

    MarcarTelefono(&FrmSysLogin(), QStringLiteral("()011 4934 6108 EXT 35 ;ATH+++"), QStringLiteral("Ana"), QString(),
                   GL_PortModem, GL_Modo, GL_Prefijo, true);
    reloj.stop();
    QTRY_COMPARE(modem.recibidos.size(), 2);
    platform::setSerialPortFactory(anterior);

    EXPECT_EQ(modem.recibidos, (QByteArrayList{"ATD0+++0114934610835;", "ATH"}));
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[1].title, "Fin de Marcado");
}

// The port opens, but no modem answers the dial. Five seconds of the
// program's clock (still waiting at four) end the dial with the dialler's
// failure message and the line closed, while the program's own timers run
// on during the wait.
TEST_F(CommTest, APortThatOpensButWhereNoModemAnswersFailsAtFiveSeconds)
{
    ModemEnPty linea(true);
    ASSERT_TRUE(linea.valido());
    PuertosPty puertos(linea.esclavo());
    platform::SerialPortFactory* anterior = platform::setSerialPortFactory(&puertos);
    GL_PortModem = 1;
    GL_Modo = QStringLiteral("DT");
    fakes.dialogs.type(QStringLiteral("Turno"));
    fakes.dialogs.answer(platform::vbOK); // "Marcando el Numero."
    fakes.dialogs.answer(platform::vbOK); // the failure
    // Only the confirmation shown and the line still open: still waiting.
    RelojAlLimite reloj(fakes.clock, 5, [&] {
        return fakes.dialogs.messages().size() == 1 && FrmSysLogin().Comm1().PortOpen();
    });

    MarcarTelefono(&FrmSysLogin(), QStringLiteral("4555-1234"), QStringLiteral("Ana"), QString(), GL_PortModem,
                   GL_Modo, GL_Prefijo, false);
    reloj.parar();
    QTRY_COMPARE(linea.recibidos.size(), 2);
    platform::setSerialPortFactory(anterior);

    EXPECT_TRUE(reloj.esperabaAlBorde());
    EXPECT_EQ(reloj.segundos(), 5);
    EXPECT_EQ(linea.recibidos, (QByteArrayList{"ATDT45551234;", "ATH"}));
    ASSERT_EQ(fakes.dialogs.messages().size(), 2);
    EXPECT_EQ(fakes.dialogs.messages()[0].title, "Marcando el Numero.");
    EXPECT_EQ(fakes.dialogs.messages()[1].text,
              "No se pudo completar la llamada......\r\n"
              "Verifique el Puerto del modem en Panel de Control\\Modems\\Propiedades(COMxx)...\r\n"
              "Configure el Nro.de Puerto segun el Numero de COMxx del P.de Control.");
    EXPECT_EQ(fakes.dialogs.messages()[1].style, 16);
    EXPECT_FALSE(FrmSysLogin().Comm1().PortOpen());
    EXPECT_TRUE(llamadas().isEmpty());
    EXPECT_FALSE(GL_MarcandoTelefono);
}
