/*
 * Runs one frame per pass until something asks to stop, sleeps off the time a frame leaves over,
 * and calls Shutdown after the loop.
 */
#include "app/desktop/DesktopLoop.h"

#include <chrono>
#include <thread>

#include "app/dashboard/ScreenshotRoot.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/desktop/DesktopHost.h"

namespace app {

int RunDesktop(engine::DesktopHost& host, const RunOptions& options) {
    dashboard::CreateScreenshotRoot();
    const engine::SteadyClock clock;
    const double start = clock.Now();
    long frames = 0;
    while (host.isOpen()) {
        // Events first: a closed window ends the run before another frame starts.
        host.PumpEvents();
        if (engine::Application::quitRequested()) break;
        // Limits are checked before the frame, so a limit of 0 runs none.
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && clock.Now() - start >= *options.seconds) break;
        const double frameStart = clock.Now();
        host.Frame();
        ++frames;
        const int fps = engine::Application::targetFrameRate();
        // At a target of 60 the budget is about 16.7 ms, so a 10 ms frame sleeps 6.7; a target of
        // 0 or less never sleeps.
        const double budget = fps > 0 ? 1.0 / fps : 0.0;
        const double spent = clock.Now() - frameStart;
        if (budget > spent) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
    Shutdown();
    return 0;
}

}  // namespace app
