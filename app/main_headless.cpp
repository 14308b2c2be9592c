// The headless game: runs the frame loop without a window until quit (also SIGINT or SIGTERM),
// --frames or --seconds; with --simulate N a scripted player plays N races on simulated time.
#include <cstdio>
#include <thread>

#include "app/Bootstrap.h"
#include "app/sim/SeasonRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    const auto options = app::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) return 2;
    if (options->simulateRaces) return app::sim::SeasonRunner(*options).Run(stdout, stderr);

    engine::Engine::Reset(std::make_unique<engine::SteadyClock>());
    app::QuitOnSignals();
    engine::Application::SetTargetFrameRate(60);
    app::Boot(*options);

    const engine::SteadyClock clock;
    const double start = clock.Now();
    long frames = 0;
    while (!engine::Application::quitRequested()) {
        if (options->frames && frames >= *options->frames) break;
        if (options->seconds && clock.Now() - start >= *options->seconds) break;
        const double frameStart = clock.Now();
        engine::Engine::TickFromClock();
        ++frames;
        const int fps = engine::Application::targetFrameRate();
        const double budget = fps > 0 ? 1.0 / fps : 0.0;
        const double spent = clock.Now() - frameStart;
        if (budget > spent) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
    app::Shutdown();
    return 0;
}
