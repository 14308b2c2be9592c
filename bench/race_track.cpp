// The track lookups a race makes every physics step, on an authored level, with the allocations they make.
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFile.h"
#include "engine/log/Debug.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/CheckPointManager.h"
#include "race/Track/MapSplineManager.h"
#include "race/Track/RoadPointUtility.h"

namespace {

using namespace race;

// Level01's track and checkpoints on fresh components.
struct Track {
    // The engine is reset before the components are created, since they must belong to the fresh
    // scene that the lookups use.
    Track() {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        std::string error;
        // An unreadable file is passed on as empty text. When Read gives no level, value() throws,
        // so no benchmark runs on an empty track.
        level = BakedLevel::Read(
                    engine::ReadTextFile(RACER_SOURCE_DIR "/content/levels/Level01.baked.json").value_or(""), error)
                    .value();
        splines = engine::GameObject::Create("Track")->AddComponent<MapSplineManager>();
        splines->roadPoints = level.roadPoints;
        splines->roadLaterals = level.roadLaterals;
        checks = engine::GameObject::Create("CheckPoints")->AddComponent<CheckPointManager>();
        checks->checkPoints = level.checkPoints;
    }
    // The reset ends the life of the scene objects, so splines and checks must not be used once a
    // Track is gone.
    ~Track() { engine::Engine::Reset(std::make_unique<engine::ManualClock>()); }

    BakedLevel level;
    MapSplineManager* splines = nullptr;
    CheckPointManager* checks = nullptr;
};

void BM_PoseBackward(benchmark::State& state) {
    Track track;
    // Must be above zero, because it is the divisor when the index wraps below.
    const int32_t count = static_cast<int32_t>(track.level.roadPoints.size());
    int32_t index = 0;
    engine::Vector3 position;
    engine::Quaternion rotation;
    const long before = bench::Allocations();
    for (auto _ : state) {
        track.splines->GetPositionAndRotationBackward(index, 15.0f, position, rotation);
        benchmark::DoNotOptimize(position);
        // Jumps along the track so that successive calls don't ask for neighbouring points. With
        // 100 points the indices run 0, 37, 74, 11 and so on. As 37 is prime, every point is
        // visited unless the count is a multiple of 37.
        index = (index + 37) % count;
    }
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PoseBackward);

void BM_CheckPointBehind(benchmark::State& state) {
    Track track;
    // Takes the last road point's progress as the track length, so the level needs at least one
    // point.
    const float length = track.level.roadPoints.back().progress;
    float progress = 0.0f;
    CheckPoint found;
    // Counting starts once the level is loaded, which leaves the lookups alone in the figure.
    const long before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(track.checks->GetCheckPoint(found, progress));
        // Starts over before passing the end. With a length of 1,000 the values run 0, 97, up to
        // 970, then return to 0 because 1,067 is too far.
        progress = progress + 97.0f > length ? 0.0f : progress + 97.0f;
    }
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CheckPointBehind);

// The start and finish lookups each race makes once.
void BM_ClosestStartAndFinish(benchmark::State& state) {
    // One iteration covers both lookups, so the reported time is for the pair.
    Track track;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RoadPointUtility::GetClosestRoadPoint(track.level.start.position, 40, true, *track.splines));
        benchmark::DoNotOptimize(
            RoadPointUtility::GetClosestRoadPoint(track.level.finish.position, 75, false, *track.splines));
    }
}
BENCHMARK(BM_ClosestStartAndFinish);

}  // namespace

BENCHMARK_MAIN();
