/*
 * Starts a private X server and a window manager as child processes, and stops them again. start
 * launches Xvfb with a pipe on which the server reports its display number, and reads that number
 * against a 20-second deadline. It then opens a connection to prove the server accepts clients,
 * launches openbox with DISPLAY set, and polls the root window until the manager announces itself.
 * Each failure stores a reason in m_why and calls stop, which ends the manager before the server;
 * end resets each pid to -1, so later calls to stop, including the destructor's, do nothing.
 */
#include "support/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A child that ends when the process that started it ends, its output
// thrown away; keepFd stays open across the exec.
pid_t spawn(const std::vector<std::string>& argv, int keepFd = -1)
{
    // The parent's pid is taken before fork so the child can tell whether its parent died between
    // fork and prctl; a child orphaned in that gap would otherwise never receive the death signal.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // From here on the kernel sends the child SIGTERM when its parent dies, which is how the
    // children end with a test process that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(127);
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, STDIN_FILENO);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    // Every descriptor from 3 to 1023 is closed except keepFd, so the child holds none of the
    // parent's pipes or sockets; keepFd is how Xvfb keeps the write end of the display pipe.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd)
            close(fd);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // If exec fails the child exits with 127, which start notices through exited and reports as a
    // program that could not start.
    execvp(args[0], args.data());
    _exit(127);
}

void end(pid_t& pid)
{
    if (pid <= 0)
        return;
    // A polite SIGTERM first, then up to 100 polls 20 ms apart (about two seconds) before SIGKILL
    // and a blocking wait, so the child is reaped either way.
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// A reaping check: it is true only on the call that collects the child, and false while the child
// still runs.
bool exited(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }

// The manager has taken the screen once it names its check window on the
// root window.
bool managerRunning(Display* d)
{
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // Reads at most one window-sized item of the property; found is true only when the property
    // exists with type WINDOW and exactly one item.
    const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &after, &data)
            == Success
        && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

XSession::~XSession() { stop(); }

bool XSession::start(int width, int height)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        m_why = "no pipe for Xvfb";
        return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd makes Xvfb pick a free display itself and write its number and a newline to that
    // descriptor. -noreset keeps the server from resetting when the probing connection below
    // closes.
    m_server = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                      "-noreset"},
                     pipeFds[1]);
    // The parent closes its copy of the write end, so the read returns 0 if Xvfb exits without
    // writing instead of waiting until the deadline.
    close(pipeFds[1]);
    // Xvfb writes the display number it took once it accepts connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls in 100 ms slices until a newline arrives or the deadline passes; a read of 0 or an
    // error ends the wait early. For example "1\n" gives number "1" and m_display ":1".
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char buf[32];
            const ssize_t n = read(pipeFds[0], buf, sizeof buf);
            if (n <= 0)
                break;
            number.append(buf, size_t(n));
        }
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
        m_why = exited(m_server) ? "Xvfb could not start (is it installed? scripts/install-deps installs it)"
                                 : "Xvfb did not answer within 20 seconds";
        stop();
        return false;
    }
    number.erase(number.find('\n'));
    m_display = ":" + number;

    // This connection is used only to watch for the manager and is closed before start returns.
    Display* d = XOpenDisplay(m_display.c_str());
    if (!d) {
        m_why = "Xvfb started on " + m_display + " but refuses connections";
        stop();
        return false;
    }
    std::vector<std::string> wm{"openbox", "--sm-disable"};
    // DISPLAY is set before the spawn so openbox inherits it, and it stays set for this process
    // afterwards.
    setenv("DISPLAY", m_display.c_str(), 1);
    m_manager = spawn(wm);
    bool running = false;
    // 400 tries 25 ms apart give the 10 seconds named in the failure message.
    for (int i = 0; i < 400 && !running; ++i) {
        running = managerRunning(d);
        if (!running) {
            // A manager that has already exited was reaped by exited, so its pid is set to -1;
            // stop then skips it, and the message below tells "could not start" apart from "too
            // slow".
            if (exited(m_manager)) {
                m_manager = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    XCloseDisplay(d);
    if (!running) {
        m_why = m_manager < 0 ? "openbox could not start (is it installed? scripts/install-deps installs it)"
                              : "openbox did not take the screen within 10 seconds";
        stop();
        return false;
    }
    return true;
}

void XSession::stop()
{
    end(m_manager);
    end(m_server);
}
