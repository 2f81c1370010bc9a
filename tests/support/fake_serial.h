#pragma once
// A scripted Hayes modem on fake serial ports. It answers "OK\r\n" to each
// "AT..." line it receives, or a scripted reply; it can deliver a reply in
// pieces (one piece each time the program looks at the line) or stay silent.
#include "platform/services/serial_port.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>
#include <memory>

namespace testing_support {

struct ModemScript {
    bool silent = false;
    int pieces = 1;                    // a reply split into this many parts
    QMap<QByteArray, QByteArray> replies; // command prefix -> reply
    QByteArrayList received;           // every line written, CR stripped
    QStringList opened;                // devices opened, in order
    QString lastSettings;              // "baud,parity,data,stop"
    QStringList busy;                  // devices that refuse to open
};

class FakeSerialPorts : public platform::SerialPortFactory {
public:
    FakeSerialPorts();
    ModemScript& modem() { return *m_script; }
    void setDevices(const QStringList& devices) { m_devices = devices; }

    std::unique_ptr<platform::SerialPort> create() override;
    QStringList devices() override { return platform::sortSerialDevices(m_devices); }

private:
    std::shared_ptr<ModemScript> m_script;
    QStringList m_devices;
};

} // namespace testing_support
