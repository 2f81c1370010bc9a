/*
 * Fakes a modem behind a serial port: commands written to the line are split at carriage returns,
 * logged, and answered from a script that every port from the factory shares. Replies are queued
 * in pieces and handed out one piece per bytesWaiting or readAll call, so code that polls sees a
 * reply arrive in parts, as from a slow line. The same script lists busy devices and collects the
 * opened devices and the last settings.
 */
#include "support/fake_serial.h"

namespace testing_support {
namespace {

class FakeModemLine : public platform::SerialPort {
public:
    explicit FakeModemLine(std::shared_ptr<ModemScript> script) : m_script(std::move(script)) {}

    bool open(const QString& device) override
    {
        // A busy device refuses to open and is not added to opened.
        if (m_script->busy.contains(device))
            return false;
        m_script->opened << device;
        m_open = true;
        return true;
    }
    bool isOpen() const override { return m_open; }
    bool configure(int baud, char parity, int dataBits, int stopBits) override
    {
        // Settings are kept as text, such as "9600,N,8,1"; configure never fails, even on a closed
        // line.
        m_script->lastSettings = QStringLiteral("%1,%2,%3,%4").arg(baud).arg(QChar(parity)).arg(dataBits).arg(stopBits);
        return true;
    }
    bool write(const QByteArray& data) override
    {
        if (!m_open)
            return false;
        // Bytes after the last carriage return wait for a later write: "ATZ\rAT" logs "ATZ" and
        // keeps "AT" until its "\r" arrives.
        m_pendingLine += data;
        int cr;
        while ((cr = m_pendingLine.indexOf('\r')) >= 0) {
            const QByteArray line = m_pendingLine.left(cr);
            m_pendingLine.remove(0, cr + 1);
            m_script->received << line;
            answer(line);
        }
        return true;
    }
    int bytesWaiting() override
    {
        // Each poll moves at most one queued piece into the inbox, so a caller has to poll again
        // to get a whole reply.
        deliverPiece();
        return static_cast<int>(m_inbox.size());
    }
    int bytesToWrite() override { return 0; }
    QByteArray readAll() override
    {
        deliverPiece();
        const QByteArray out = m_inbox;
        m_inbox.clear();
        return out;
    }
    // Reply pieces not yet delivered and a half-written command line are dropped along with the
    // inbox.
    void clearBuffers() override
    {
        m_inbox.clear();
        m_queued.clear();
        m_pendingLine.clear();
    }
    void close() override { m_open = false; }

private:
    void answer(const QByteArray& line)
    {
        // Only lines starting with AT in any case get a reply, and none do while silent is set.
        // The longest key that prefixes the line wins, also ignoring case: keys "AT" and "ATD"
        // both match "ATDT123", and the reply for "ATD" is used. With no match the reply is
        // OK\r\n.
        if (m_script->silent || !line.toUpper().startsWith("AT"))
            return;
        QByteArray reply = "OK\r\n";
        int best = -1;
        for (auto it = m_script->replies.cbegin(); it != m_script->replies.cend(); ++it)
            if (line.toUpper().startsWith(it.key().toUpper()) && it.key().size() > best) {
                reply = it.value();
                best = static_cast<int>(it.key().size());
            }
        // The reply is cut into parts of equal size rounded up, at most pieces of them: 6 bytes in
        // 4 pieces gives size 2 and three parts. A pieces value below 1 counts as 1.
        const int pieces = std::max(1, m_script->pieces);
        const int size = static_cast<int>((reply.size() + pieces - 1) / pieces);
        for (int i = 0; i < reply.size(); i += size)
            m_queued << reply.mid(i, size);
    }
    void deliverPiece()
    {
        if (!m_queued.isEmpty())
            m_inbox += m_queued.takeFirst();
    }

    std::shared_ptr<ModemScript> m_script;
    bool m_open = false;
    QByteArray m_pendingLine;
    QByteArray m_inbox;
    QByteArrayList m_queued;
};

} // namespace

// Two device names are listed unless the test changes them.
FakeSerialPorts::FakeSerialPorts()
    : m_script(std::make_shared<ModemScript>())
    , m_devices{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1")}
{
}

// Every port gets the same script, so what any port records can be read by the test through the
// factory.
std::unique_ptr<platform::SerialPort> FakeSerialPorts::create() { return std::make_unique<FakeModemLine>(m_script); }

} // namespace testing_support
