/*
 * Plays a season in one loop over simulated time. The manual clock, the date source and the
 * scripted input are installed before the game boots; each turn then advances the clock by one
 * frame, ticks the engine, lets the player act and collects a finished race. The loop ends at the
 * wanted number of races, on a quit request or on a stall, and the closing figures are printed
 * after the shutdown. Wall time is kept apart and reaches only the error stream.
 */
#include "app/sim/SeasonRunner.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "app/sim/PlayerStanding.h"
#include "app/sim/ScriptedPlayer.h"
#include "app/sim/SeasonReport.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/Debug.h"
#include "platform/DataFolders.h"

namespace app::sim {
namespace {

constexpr const char* kAnalyticsRecord = "analytics.jsonl";  // the analytics stand-in's record

// A record that does not exist yet counts as empty, so the events are then read from its first
// byte.
std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void Print(std::FILE* to, const std::string& text) {
    std::fputs(text.c_str(), to);
    std::fflush(to);
}

}  // namespace

engine::DateTime SeasonRunner::StartDate() {
    return *engine::DateTime::FromFields(2026, 3, 2, 9, 0, 0, engine::DateTimeKind::Utc);
}

std::map<std::string, int64_t> SeasonRunner::CountEvents(const std::filesystem::path& record,
                                                         std::uintmax_t from) {
    std::map<std::string, int64_t> counts;
    std::ifstream in(record, std::ios::binary);
    if (!in) return counts;
    // Skips what was in the record before the given offset, which must fall on the start of a
    // line.
    in.seekg(static_cast<std::streamoff>(from));
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a broken line parses to a discarded value. That is not an
        // object, so the line is passed over and the count goes on.
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (!entry.is_object() || entry.value("kind", "") != "event") continue;
        ++counts[entry.value("name", "")];
    }
    return counts;
}

SeasonRunner::SeasonRunner(RunOptions options) : m_Options(std::move(options)) {
    // Run reads the seed without a test, so it has to be set from here on.
    if (!m_Options.seed) m_Options.seed = kDefaultSeed;
}

int SeasonRunner::Run(std::FILE* out, std::FILE* err) {
    // One race when no number was given. With zero or less the loop never runs, but the game still
    // boots, shuts down and prints its totals.
    const long races = m_Options.simulateRaces.value_or(1);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::Debug::SetConsoleEnabled(false);  // the log file keeps it; standard output is the report's
    engine::ManualClock& clock = *engine::Engine::Manual();
    const engine::DateTime start = StartDate();
    // The clock is held by reference, so each reading of the date follows it: at 90 simulated
    // seconds the date reads 09:01:30.
    engine::DateTime::SetUtcNowSource([&clock, start] { return start.AddSeconds(clock.Now()); });
    QuitOnSignals();
    engine::Application::SetTargetFrameRate(kFrameRate);
    auto finger = std::make_shared<engine::ScriptedInputSource>();
    engine::Input::SetSource(finger);
    const std::filesystem::path analytics = platform::DataFolders::PersistentDataPath() / kAnalyticsRecord;
    // Taken before the boot, so events of earlier runs in the same record stay out of the totals
    // while those of this boot count.
    const std::uintmax_t analyticsFrom = SizeOf(analytics);

    const engine::SteadyClock wall;
    const double wallStart = wall.Now();
    double lastProgressLine = wallStart;
    const bool terminal = isatty(fileno(err)) == 1;
    Boot(m_Options);
    ScriptedPlayer player(finger, *m_Options.seed);
    SeasonReport report;
    double lastMove = 0.0;
    bool started = false;  // the saved player was read
    std::string stop;      // why the season ended early
    while (static_cast<long>(report.races().size()) < races) {
        if (engine::Application::quitRequested()) {
            stop = "season interrupted";
            break;
        }
        const int fps = engine::Application::targetFrameRate();
        // The game may change its target frame rate, and the step follows it: 1/30 s at 30 frames,
        // 1/60 s when the rate is zero or negative.
        clock.Advance(1.0 / (fps > 0 ? fps : kFrameRate));
        engine::Engine::TickFromClock();
        player.Step();
        if (!started && player.GameLoaded()) {
            started = true;
            Print(out, "start: " + PlayerStanding::Read().Text() + "\n");
        }
        // The stall limit runs from the last progress, or from time zero before there is one, so a
        // game that never gets through loading ends the season too.
        if (player.tracker().progressed()) lastMove = clock.Now();
        if (std::optional<RaceRecord> race = player.tracker().TakeFinished()) {
            report.Add(std::move(*race));
            Print(out, report.RaceLine(report.races().size() - 1) + "\n");
        }
        if (clock.Now() - lastMove > kStallSeconds) {
            stop = fmt::format("season stalled: nothing moved on for {:.0f} simulated seconds ({})",
                               kStallSeconds, player.Situation());
            break;
        }
        if (terminal && wall.Now() - lastProgressLine >= kProgressEvery) {
            lastProgressLine = wall.Now();
            // At least kProgressEvery has passed since wallStart here, so the divisor is never
            // zero. 600 simulated seconds after 10 wall seconds show as 60 x.
            Print(err, fmt::format("\r{} of {} races, {:.0f} x real time ", report.races().size(), races,
                                   clock.Now() / (lastProgressLine - wallStart)));
        }
    }
    if (terminal) Print(err, "\n");
    Shutdown();
    engine::Input::SetSource(nullptr);
    Print(out, "end: " + PlayerStanding::Read().Text() + "\n");
    // Counted after the shutdown, so events recorded while the game closes are included.
    Print(out, report.Totals(CountEvents(analytics, analyticsFrom), clock.Now()));
    const double wallSeconds = wall.Now() - wallStart;
    Print(err,
          fmt::format("wall seconds: {:.2f}\nsimulated to wall: {:.1f}\npeak resident memory: {:.1f} MB\n",
                      wallSeconds, wallSeconds > 0.0 ? clock.Now() / wallSeconds : 0.0,
                      PeakResidentMegabytes()));
    // The loop tests the race count first, so a quit request raised in the frame that completes
    // the last race still gives 0.
    if (stop.empty()) return 0;
    Print(err, stop + "\n");
    return 1;
}

}  // namespace app::sim
