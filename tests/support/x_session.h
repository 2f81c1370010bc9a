#pragma once
// A private X server with a window manager, for tests and benchmarks that
// must run where a person works: real activation, real focus, real modal
// boxes. Xvfb picks a free display itself; openbox manages the windows.
// Both end with the object, and with the process that started them if it
// dies first.
#include <string>
#include <sys/types.h>

class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and the window manager and waits until the manager
    // has taken the screen; DISPLAY names it for this process from then on.
    // False, with why() saying what failed, when either could not start.
    bool start(int width = 1440, int height = 900);
    // ":N", once started.
    const std::string& display() const { return m_display; }
    const std::string& why() const { return m_why; }
    void stop();

private:
    pid_t m_server = -1;
    pid_t m_manager = -1;
    std::string m_display;
    std::string m_why;
};
