#pragma once
// Serial ports as the program numbers them (1, 2, ...), over a stable sorted
// list of the machine's serial devices. All calls return at once: writes are
// queued and reads take what has arrived, so the interface thread never
// blocks while a modem thinks.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// One open line. Implementations: QSerialPort, and the test modem.
class SerialPort {
public:
    virtual ~SerialPort() = default;
    virtual bool open(const QString& device) = 0;
    virtual bool isOpen() const = 0;
    // speed, parity, data bits, stop bits; false when the line refuses them.
    virtual bool configure(int baud, char parity, int dataBits, int stopBits) = 0;
    virtual bool write(const QByteArray& data) = 0;
    virtual int bytesWaiting() = 0;
    virtual int bytesToWrite() = 0;
    virtual QByteArray readAll() = 0;
    virtual void clearBuffers() = 0;
    virtual void close() = 0;
};

class SerialPortFactory {
public:
    virtual ~SerialPortFactory() = default;
    virtual std::unique_ptr<SerialPort> create() = 0;
    // The serial devices, sorted; port n is element n-1.
    virtual QStringList devices() = 0;
};

class SystemSerialPortFactory : public SerialPortFactory {
public:
    std::unique_ptr<SerialPort> create() override;
    QStringList devices() override;
};

// Sorts device paths into the stable port order: ttyS*, then ttyUSB*, then
// ttyACM*, each by its number; anything else is dropped.
QStringList sortSerialDevices(const QStringList& paths);
// The device for port n (1-based) in a list, or "" when there is none.
QString deviceForPort(const QStringList& devices, int port);

// "9600,N,8,1" -> its parts; false when the text is malformed.
struct SerialSettings {
    int baud = 9600;
    char parity = 'N';
    int dataBits = 8;
    int stopBits = 1;
};
bool parseSerialSettings(const QString& text, SerialSettings& out);

} // namespace platform
