#pragma once
// A program of our own started beside this one, for work that must not
// run inside it, spoken to over one socket that is the other program's
// standard input and output.
//
// It is started with posix_spawn: the new process runs the other program
// from its first instruction, and no code of this one runs in it. (A copy
// of this process made by fork alone would inherit the locks its other
// threads held at that moment, the web engine's and Qt's among them, and
// could wait on one of them for ever.)
//
// Every wait on it is bounded: a process that takes nothing or says
// nothing for the longest wait is told as silent, for its owner to end it.
// Meanwhile the windows repaint and the clock ticks (LongOperation).
#include <QByteArrayList>
#include <QString>
#include <chrono>
#include <sys/types.h>

namespace platform {

class HelperProcess {
public:
    explicit HelperProcess(std::chrono::milliseconds longestWait);
    // Ended, if it was started.
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // The program of that name in this program's folder, started with the
    // arguments. False (with errno set) when it cannot be.
    bool start(const QString& name, const QByteArrayList& arguments);
    bool started() const { return pid_ > 0; }

    enum class Outcome {
        Done,
        Gone,   // the process ended, or let go of the socket
        Silent, // nothing moved for the longest wait
    };
    // All the bytes handed over.
    Outcome send(const char* data, qsizetype size);
    // Exactly `size` bytes of what the process said.
    Outcome receive(void* into, qsizetype size);
    // Whether it said something not received yet, or let go, by now.
    bool hasSpoken() const;

    // Killed, whatever it was doing, and waited for: everything it held
    // is let go by the time this returns. Called when its work is done or
    // of no use any more.
    void end();

private:
    // Whether `fd` came to have `events` (or an error) within the longest
    // wait.
    bool waitFor(int fd, short events) const;
    // `size` bytes moved through the socket by `step` (a send or receive
    // that never waits), waiting for `events` whenever it can move none.
    Outcome transfer(char* bytes, qsizetype size, short events, ssize_t (*step)(int, char*, size_t)) const;

    std::chrono::milliseconds longest_;
    pid_t pid_ = -1;
    int socket_ = -1;
    int pidfd_ = -1; // becomes readable as the process ends
};

} // namespace platform
