#include "platform/services/serial_port.h"

#include <QDir>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSet>
#include <algorithm>

namespace platform {
namespace {

// Family rank and number of a device path; rank -1 for anything else.
std::pair<int, int> deviceKey(const QString& path)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:.*/)?tty(S|USB|ACM)(\\d+)$"));
    const QRegularExpressionMatch m = pattern.match(path);
    if (!m.hasMatch())
        return {-1, 0};
    const QString family = m.captured(1);
    const int rank = family == QLatin1String("S") ? 0 : family == QLatin1String("USB") ? 1 : 2;
    return {rank, m.captured(2).toInt()};
}

class QtSerialPort : public SerialPort {
public:
    bool open(const QString& device) override
    {
        m_port.setPortName(device);
        return m_port.open(QIODevice::ReadWrite);
    }
    bool isOpen() const override { return m_port.isOpen(); }
    bool configure(int baud, char parity, int dataBits, int stopBits) override
    {
        QSerialPort::Parity p = QSerialPort::NoParity;
        switch (parity) {
        case 'E': p = QSerialPort::EvenParity; break;
        case 'O': p = QSerialPort::OddParity; break;
        case 'M': p = QSerialPort::MarkParity; break;
        case 'S': p = QSerialPort::SpaceParity; break;
        default: break;
        }
        return m_port.setBaudRate(baud) && m_port.setParity(p)
            && m_port.setDataBits(static_cast<QSerialPort::DataBits>(dataBits))
            && m_port.setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    }
    bool write(const QByteArray& data) override { return m_port.write(data) == data.size(); }
    // Data arrives through the event loop; callers that wait let events run,
    // so there is never a blocking wait on the interface thread.
    int bytesWaiting() override { return static_cast<int>(m_port.bytesAvailable()); }
    int bytesToWrite() override { return static_cast<int>(m_port.bytesToWrite()); }
    QByteArray readAll() override { return m_port.readAll(); }
    void clearBuffers() override
    {
        m_port.clear(QSerialPort::AllDirections);
        m_port.readAll();
    }
    // Writes go out from the event loop: what is still queued (a modem's
    // hang-up, written just before) is sent before the line closes.
    void close() override
    {
        if (m_port.isOpen() && m_port.bytesToWrite() > 0) {
            m_port.flush();
            if (m_port.bytesToWrite() > 0)
                m_port.waitForBytesWritten(250);
        }
        m_port.close();
    }

private:
    QSerialPort m_port;
};

} // namespace

QStringList sortSerialDevices(const QStringList& paths)
{
    QStringList kept;
    for (const QString& p : paths)
        if (deviceKey(p).first >= 0 && !kept.contains(p))
            kept << p;
    std::stable_sort(kept.begin(), kept.end(),
                     [](const QString& a, const QString& b) { return deviceKey(a) < deviceKey(b); });
    return kept;
}

QString deviceForPort(const QStringList& devices, int port)
{
    return port >= 1 && port <= devices.size() ? devices.at(port - 1) : QString();
}

bool parseSerialSettings(const QString& text, SerialSettings& out)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    SerialSettings s;
    s.baud = parts[0].trimmed().toInt(&ok1);
    const QString parity = parts[1].trimmed().toUpper();
    s.dataBits = parts[2].trimmed().toInt(&ok2);
    s.stopBits = parts[3].trimmed().toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || s.baud <= 0 || parity.size() != 1 || !QStringLiteral("NEOMS").contains(parity)
        || s.dataBits < 5 || s.dataBits > 8 || (s.stopBits != 1 && s.stopBits != 2))
        return false;
    s.parity = parity.at(0).toLatin1();
    out = s;
    return true;
}

std::unique_ptr<SerialPort> SystemSerialPortFactory::create() { return std::make_unique<QtSerialPort>(); }

QStringList SystemSerialPortFactory::devices()
{
    // /dev holds ttyS0..ttyS31 whether or not a UART sits behind them; keep
    // only the ones the serial driver reports, so that modem numbers stay
    // small and stable. USB and ACM nodes exist only when plugged in.
    QSet<QString> real;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        real.insert(info.systemLocation());
    QStringList paths;
    const QDir dev(QStringLiteral("/dev"));
    for (const QString& name : dev.entryList({"ttyS*", "ttyUSB*", "ttyACM*"}, QDir::System | QDir::Files)) {
        const QString path = dev.filePath(name);
        if (!name.startsWith(QLatin1String("ttyS")) || real.contains(path))
            paths << path;
    }
    return sortSerialDevices(paths);
}

} // namespace platform
