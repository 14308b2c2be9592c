#pragma once

// A street run on the street map with its traffic: the player's car (finger held down, on the street
// layer) from the start to the finish through the scheduled traffic cars.
#include <memory>

#include "app/race/TrafficCarTemplates.h"
#include "bench/support/RaceBench.h"
#include "core/GameUtilities/GameConfig.h"
#include "core/GameUtilities/MainThreadDispatcher.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/StreetMap/StreetRacingMap.h"
#include "race/StreetTraffic/AIStreetManager.h"
#include "race/StreetTraffic/StreetRacingAIManager.h"

namespace race_bench {

constexpr const char* kStreetLevel = "Street01";
constexpr int32_t kTrafficCars = 8;

struct StreetRun {
    Track track;
    FinishWatch* watch = nullptr;
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    race::StreetRacingAIManager* traffic = nullptr;
    int hits = 0;  // hit records the traffic raised
};

// The player alone on the street map, its body on the street layer, the traffic running from the start.
inline std::unique_ptr<StreetRun> BuildStreetRun() {
    auto run = std::make_unique<StreetRun>();
    run->track = LoadLevel([](const race::LevelEntry& level, float, const Track&) { return level.id == kStreetLevel; });
    core::MainThreadDispatcher::Initialization();
    const PlayerCar player = BuildPlayerCar(run->track, BodyOf(run->track, 0));
    auto* map = dynamic_cast<race::StreetRacingMap*>(run->track.map->splineManager);
    run->traffic = engine::GameObject::Create("StreetTraffic")->AddComponent<race::StreetRacingAIManager>();
    auto* hits = engine::AssetDatabase::Create<race::CollisionEventChannelSO>("CarCollision");
    hits->OnEventRaised.Add([count = &run->hits](race::CollisionData) { ++*count; });
    app::TrafficCarTemplates::SetUp(*run->traffic, app::TrafficCarTemplates::Read(app::TrafficCarTemplates::DefaultFile()),
                                    hits);
    run->watch = StartDrivers(run->track, {player.driver}, run->input);
    player.driver->SetUpLayer(core::GameConfig::CAR_STREET_RACING_LAYER);
    run->traffic->Initialization(kTrafficCars, map->roadPoints, map->oppositeRoadPoints, map->aiData, map->roadLaterals,
                                 player.movement, map->roadLane);
    return run;
}

// Traffic cars the run has sent on the road so far.
inline int Spawned(const race::StreetRacingAIManager& traffic) {
    int spawned = 0;
    for (const race::ExecuteAIData& car : traffic.executeData) spawned += car.isExecute ? 1 : 0;
    return spawned;
}

// Runs the street run to its finish and reports it with its traffic.
inline void RunStreetRun(benchmark::State& state, StreetRun& run) {
    RunRace(state, run.track.length, [&run] { return run.watch->AllFinished(); });
    state.counters["finished"] = run.watch->AllFinished() ? 1 : 0;
    state.counters["traffic_scheduled"] = run.traffic->executeDataLength;
    state.counters["traffic_spawned"] = Spawned(*run.traffic);
    state.counters["traffic_cars_made"] = static_cast<double>(
        run.traffic->gameObject()->GetComponentsInChildren<race::AIStreetManager>(true).size());
    state.counters["hits"] = run.hits;
}

// The whole street run, timed from its start, on its own peak memory.
inline void BM_StreetRunWithTraffic(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeakMemory();
        const std::unique_ptr<StreetRun> run = BuildStreetRun();
        state.ResumeTiming();
        RunStreetRun(state, *run);
        state.PauseTiming();
        core::MainThreadDispatcher::ResetStatics();
        TearDown();
        state.ResumeTiming();
    }
    state.SetLabel(kStreetLevel);
}

}  // namespace race_bench
