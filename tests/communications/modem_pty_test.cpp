// One dial end to end through the real serial port class: a pseudo-terminal
// pair made here, the program's line on its slave side, and on the master
// side a small Hayes modem that echoes each command and answers OK in two
// writes, the way a slow modem's reply reaches the line.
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
    ModemEnPty()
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
            if (!linea.startsWith("AT"))
                continue;
            escribir(linea + "\r\r\nO");
            // The rest of the reply comes a moment later.
            QTimer::singleShot(30, [this] { escribir("K\r\n"); });
        }
    }
    void escribir(const QByteArray& datos) { [[maybe_unused]] auto r = ::write(maestro_, datos.constData(), datos.size()); }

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
