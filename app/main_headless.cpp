// The headless game: runs the frame loop without a window until quit, --frames or --seconds.
#include <csignal>
#include <thread>

#include "app/Bootstrap.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace {
volatile std::sig_atomic_t g_Interrupted = 0;
void OnSignal(int) { g_Interrupted = 1; }
}  // namespace

int main(int argc, char** argv) {
    const auto options = app::ParseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) return 2;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Engine::Reset(std::make_unique<engine::SteadyClock>());
    engine::Application::SetTargetFrameRate(60);
    app::Boot();

    const engine::SteadyClock clock;
    const double start = clock.Now();
    long frames = 0;
    while (!g_Interrupted && !engine::Application::quitRequested()) {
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
