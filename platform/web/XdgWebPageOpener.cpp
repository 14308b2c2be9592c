/*
 * Checks the address, starts the desktop's opener as a child process and leaves a detached thread
 * to wait for it, so the caller never blocks on the browser.
 */
#include "platform/web/XdgWebPageOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "engine/log/Debug.h"

extern char** environ;

namespace platform {

bool XdgWebPageOpener::OpenUrl(std::string_view url) {
    if (!IsSafeWebUrl(url)) {
        engine::Debug::LogWarning("Web page refused: not a plain https address");
        return false;
    }
    std::string program = "xdg-open";
    // The copy supplies the terminating null and the writable characters that argv needs.
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Debug::LogError("Web page: cannot start xdg-open");
        return false;
    }
    // Reap the helper when it ends so it leaves no zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    // Means only that the helper started; its exit status is not looked at.
    return true;
}

}  // namespace platform
