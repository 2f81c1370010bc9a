#include "platform/helper_process.h"

#include "platform/long_operation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {
namespace {

// Whether `fd` comes to have `events` (or an error) within `ms`.
bool ready(int fd, short events, int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(deadline.remainingTime()));
        if (n >= 0 || errno != EINTR)
            return n != 0;
        if (deadline.hasExpired())
            return false;
    }
}

} // namespace

HelperProcess::HelperProcess(std::chrono::milliseconds longestWait) : longest_(longestWait) {}

HelperProcess::~HelperProcess() { end(); }

bool HelperProcess::start(const QString& name, const QByteArrayList& arguments)
{
    end();
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    // Room for a batch on its way while the process works on the one
    // before (the system caps it at what it allows).
    const int room = 1 << 20;
    ::setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);

    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    QByteArrayList encoded = QByteArrayList{program} + arguments;
    std::vector<char*> argv;
    for (QByteArray& a : encoded)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Its end of the socket as its standard input and output, and nothing
    // else of this process: no file of ours stays open because it runs.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // Born with every signal as the system sets it, none blocked or
    // ignored, whatever this process and thread do with them.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (failed != 0) {
        ::close(ends[0]);
        errno = failed;
        return false;
    }
    pid_ = pid;
    socket_ = ends[0];
    // (Through the system call: the C library's header of 2.36 declares
    // its wrapper without C linkage.)
    pidfd_ = int(::syscall(SYS_pidfd_open, pid, 0));
    return true;
}

bool HelperProcess::waitFor(int fd, short events) const
{
    const QDeadlineTimer deadline(longest_);
    // Most waits are over within a breath; a longer one lets the program
    // breathe, a breath at a time.
    constexpr qint64 kBreathMs = 40;
    std::optional<LongOperation> operation;
    for (;;) {
        if (ready(fd, events, int(std::clamp<qint64>(deadline.remainingTime(), 0, kBreathMs))))
            return true;
        if (deadline.hasExpired())
            return false;
        if (!operation)
            operation.emplace();
        operation->breathe();
    }
}

HelperProcess::Outcome HelperProcess::transfer(char* bytes, qsizetype size, short events,
                                               ssize_t (*step)(int, char*, size_t)) const
{
    if (socket_ < 0)
        return Outcome::Gone;
    while (size > 0) {
        const ssize_t n = step(socket_, bytes, size_t(size));
        if (n > 0) {
            bytes += n;
            size -= n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket_, events))
                return Outcome::Silent;
        } else {
            return Outcome::Gone;
        }
    }
    return Outcome::Done;
}

HelperProcess::Outcome HelperProcess::send(const char* data, qsizetype size)
{
    // Never a signal for a process gone: its socket says so.
    return transfer(const_cast<char*>(data), size, POLLOUT, [](int fd, char* bytes, size_t n) {
        return ::send(fd, bytes, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    });
}

HelperProcess::Outcome HelperProcess::receive(void* into, qsizetype size)
{
    return transfer(static_cast<char*>(into), size, POLLIN,
                    [](int fd, char* bytes, size_t n) { return ::recv(fd, bytes, n, MSG_DONTWAIT); });
}

bool HelperProcess::hasSpoken() const
{
    if (socket_ < 0)
        return true;
    pollfd ready{socket_, POLLIN, 0};
    return ::poll(&ready, 1, 0) != 0;
}

void HelperProcess::end()
{
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    // A killed process ends at once, unless the system holds it in the
    // middle of a disk operation. This runs as a failure is being told,
    // from where nothing else may run meanwhile: it is waited for a short
    // while without breathing, and then left to end on its own.
    constexpr int kEndingMs = 2000;
    const bool ended = pidfd_ < 0 || ready(pidfd_, POLLIN, kEndingMs);
    if (pidfd_ >= 0) {
        ::close(pidfd_);
        pidfd_ = -1;
    }
    int status = 0;
    if (ended)
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    pid_ = -1;
}

} // namespace platform
