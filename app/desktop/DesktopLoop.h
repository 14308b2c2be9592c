#pragma once

#include "app/Bootstrap.h"

namespace engine {
class DesktopHost;
}

namespace app {

// Makes the screenshot key's persistent root, then runs window frames until the window closes or the game quits (or --frames / --seconds run out),
// keeping to the target frame rate, then runs the quit hooks. Answers the process exit code.
int RunDesktop(engine::DesktopHost& host, const RunOptions& options);

}  // namespace app
