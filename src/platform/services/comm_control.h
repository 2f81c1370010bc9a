#pragma once
// The serial communications control the dialler drives: a port number, a
// settings string, PortOpen, the buffer counts, Output and Input. Failures
// set Err() to the classic code instead of throwing.
#include "platform/services/serial_port.h"

#include <QString>
#include <memory>

namespace platform {

class CommControl {
public:
    enum Error {
        NoError = 0,
        InvalidPortNumber = 8002,
        PortAlreadyOpen = 8005,
        PortNotOpen = 8012,
        PortOpenFailed = 8015,   // device busy, missing or refused
        InvalidSettings = 380,
    };

    int CommPort() const { return m_port; }
    bool setCommPort(int port);          // not while open
    QString Settings() const { return m_settings; }
    bool setSettings(const QString& settings);
    bool PortOpen() const;
    bool setPortOpen(bool open);
    int InBufferCount();                 // characters waiting
    void setInBufferCount(int zero);     // 0 empties the input buffer
    int OutBufferCount();
    void setOutBufferCount(int zero);    // 0 empties the output buffer
    bool Output(const QString& text);    // queued, never blocks
    QString Input();                     // everything waiting, "" if nothing
    int Err() const { return m_error; }
    void clearErr() { m_error = NoError; }

private:
    bool fail(Error e) { m_error = e; return false; }
    int m_port = 1;
    QString m_settings = QStringLiteral("9600,N,8,1");
    std::unique_ptr<SerialPort> m_line;
    int m_error = NoError;
};

} // namespace platform
