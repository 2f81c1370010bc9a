/*
 * Keeps the port number and settings string while closed, and owns the open SerialPort in m_line
 * while open. Each failure goes through fail, which records the code for Err() and returns false.
 * Opening looks the device up in the factory's device list, then applies the stored settings.
 */
#include "platform/services/comm_control.h"

#include "platform/services/services.h"

namespace platform {

bool CommControl::setCommPort(int port)
{
    // The port cannot change under an open line, and the 1 to 255 range is checked only after
    // that.
    if (PortOpen())
        return fail(PortAlreadyOpen);
    if (port < 1 || port > 255)
        return fail(InvalidPortNumber);
    m_port = port;
    return true;
}

bool CommControl::setSettings(const QString& settings)
{
    SerialSettings parsed;
    if (!parseSerialSettings(settings, parsed))
        return fail(InvalidSettings);
    // The string is kept even if reconfiguring an open line then fails, so the next open applies
    // it again.
    m_settings = settings;
    if (PortOpen() && !m_line->configure(parsed.baud, parsed.parity, parsed.dataBits, parsed.stopBits))
        return fail(InvalidSettings);
    return true;
}

bool CommControl::PortOpen() const { return m_line && m_line->isOpen(); }

bool CommControl::setPortOpen(bool open)
{
    // Closing succeeds even with no line open, and it drops the SerialPort.
    if (!open) {
        if (m_line)
            m_line->close();
        m_line.reset();
        return true;
    }
    if (PortOpen())
        return fail(PortAlreadyOpen);
    SerialPortFactory& factory = serialPorts();
    const QString device = deviceForPort(factory.devices(), m_port);
    if (device.isEmpty())
        return fail(InvalidPortNumber);
    auto line = factory.create();
    if (!line || !line->open(device))
        return fail(PortOpenFailed);
    // m_settings only ever holds a string that parsed when it was set, so the result is not tested
    // here.
    SerialSettings parsed;
    parseSerialSettings(m_settings, parsed);
    line->configure(parsed.baud, parsed.parity, parsed.dataBits, parsed.stopBits);
    m_line = std::move(line);
    return true;
}

// A closed port reports 0 rather than an error, and so does OutBufferCount.
int CommControl::InBufferCount() { return PortOpen() ? m_line->bytesWaiting() : 0; }

void CommControl::setInBufferCount(int)
{
    if (PortOpen())
        m_line->readAll();
}

int CommControl::OutBufferCount() { return PortOpen() ? m_line->bytesToWrite() : 0; }

void CommControl::setOutBufferCount(int)
{
    if (PortOpen())
        m_line->clearBuffers();
}

bool CommControl::Output(const QString& text)
{
    if (!PortOpen())
        return fail(PortNotOpen);
    // Text goes out as Latin-1 bytes, and Input decodes them back the same way.
    return m_line->write(text.toLatin1());
}

QString CommControl::Input()
{
    if (!PortOpen()) {
        fail(PortNotOpen);
        return QString();
    }
    return QString::fromLatin1(m_line->readAll());
}

} // namespace platform
