/*
 * Launches Xvfb as a child process and points DISPLAY at it. Ensure looks for an existing display
 * first and for the server on PATH second; Start forks, then waits for the display number to come
 * back through a pipe. m_Pid ties the methods together: above 0 it makes Ensure return at once and
 * tells Stop that there is a server to end and a DISPLAY value to put back.
 */
#include "engine/desktop/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
// Returns the first executable match, or an empty string. An empty PATH entry means the current
// directory.
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The <= lets a trailing colon count as an empty entry: "/a:" is searched as /a and then as
    // the current directory.
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
}  // namespace

VirtualDisplay::~VirtualDisplay() { Stop(); }

bool VirtualDisplay::Ensure(double timeoutSeconds) {
    if (m_Pid > 0 || HasDisplay()) return true;
    const std::string server = FindOnPath("Xvfb");
    if (server.empty()) {
        m_Reason = "no display: DISPLAY is not set and Xvfb is not installed";
        return false;
    }
    return Start(server, timeoutSeconds);
}

bool VirtualDisplay::Start(const std::string& server, double timeoutSeconds) {
    int fds[2];
    // Close-on-exec keeps both ends out of the server, which gets a duplicate of the write end
    // instead.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_Reason = "no display: could not make a pipe for Xvfb";
        return false;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        m_Reason = "no display: could not start Xvfb";
        return false;
    }
    if (pid == 0) {
        // The server goes when we go, even when we are killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would come, so a changed parent
        // id ends the child here.
        if (getppid() != parent) _exit(1);
        const int writeFd = dup(fds[1]);  // without close-on-exec
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        const std::string fd = std::to_string(writeFd);
        execl(server.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With our copy of the write end closed, read returns 0 as soon as a failed child exits,
    // instead of the loop waiting out the timeout.
    close(fds[1]);
    m_Pid = pid;

    // Xvfb writes the display number it took once it accepts connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // The number can arrive in pieces, and the newline marks it complete. One deadline covers all
    // the reads together.
    while (number.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[32];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        Stop();
        m_Reason = "no display: Xvfb did not start";
        return false;
    }
    if (const char* old = std::getenv("DISPLAY")) m_OldDisplay = old;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    // The final 0 keeps a value that is already set.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    return true;
}

void VirtualDisplay::Stop() {
    if (m_Pid <= 0) return;
    kill(m_Pid, SIGTERM);
    int status = 0;
    // Allows up to 200 waits of 10 ms, about 2 s, for the server to exit. If this loop reaps the
    // child, the next waitpid returns -1 rather than 0 and SIGKILL is skipped.
    for (int i = 0; i < 200 && waitpid(m_Pid, &status, WNOHANG) == 0; ++i) usleep(10000);
    if (waitpid(m_Pid, &status, WNOHANG) == 0) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, &status, 0);
    }
    m_Pid = -1;
    if (m_OldDisplay.empty()) {
        unsetenv("DISPLAY");
    } else {
        setenv("DISPLAY", m_OldDisplay.c_str(), 1);
    }
}

}  // namespace engine
