// The game in a desktop window: the same boot as the headless game, frames until the window closes
// (or SIGINT or SIGTERM), --frames or --seconds.
#include <cstdio>

#include "app/Bootstrap.h"
#include "app/desktop/DesktopLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    const auto options = app::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) return 2;

    engine::Engine::Reset(std::make_unique<engine::SteadyClock>());
    app::QuitOnSignals();
    engine::Application::SetTargetFrameRate(60);
    engine::DesktopHost host;
    if (!host.Open()) {
        std::fprintf(stderr, "racer-desktop: %s (tools/run --headless runs without a window)\n", host.error().c_str());
        return 1;
    }
    app::Boot(*options);
    return app::RunDesktop(host, *options);
}
