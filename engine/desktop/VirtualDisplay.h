#pragma once

#include <string>
#include <sys/types.h>

namespace engine {

// Makes sure an X display is there for a window: uses $DISPLAY (or Wayland) when set, else starts a
// private Xvfb server for the life of this object (software GL). Tests and benchmarks use it so that
// they run on a machine without a screen.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // True when a display is available afterwards; otherwise reason() says why not.
    bool Ensure(double timeoutSeconds = 10.0);
    const std::string& reason() const { return m_Reason; }
    // True when this object started the server.
    bool startedServer() const { return m_Pid > 0; }

private:
    bool Start(const std::string& server, double timeoutSeconds);
    void Stop();

    pid_t m_Pid = -1;          // the Xvfb process we started, or -1
    std::string m_Reason;      // why no display is available
    std::string m_OldDisplay;  // $DISPLAY before we set it
};

}  // namespace engine
