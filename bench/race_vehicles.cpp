// A whole race of eight cars built from the catalogue, on the longest authored level with its road collider
// and placed objects, headless at 45 frames a second and the race step of 0.018 s until every car has
// finished: simulated seconds per wall second, peak memory and allocations per frame. Once with eight
// scripted stand-in drivers, once with the player's driver (finger held down) and seven computer drivers
// with their brains. And the spline-following step of eight cars alone.
// And the nitro pickups' window over the eight-car race, as in a nitro heat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "app/race/NitroLogicTemplate.h"
#include "bench/support/RaceBench.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "race/AI/AICarController.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Actors/CarActorManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Movement/AIMovement.h"
#include "race/Movement/PlayerMovement.h"
#include "race/NitroChallenge/RandomNitroDataSO.h"
#include "race/Player/PlayerCarController.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"

namespace {

using namespace race_bench;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr int kCars = 8;

// A computer car's stand-in driver: throttle on, a lateral target that weaves along the road, back on
// the road a little behind where it fell off, and after the finish only the fallback gravity.
class ScriptedDriver final : public engine::Component {
public:
    void FixedUpdate() override {
        if (finished) {
            movement->ApplyGravity();
            return;
        }
        drive->isThrottle = true;
        movement->SetTargetLateralOffsetNormalized(0.6f * std::sin(movement->DistanceVehicleTraveled() / 70.0f + phase));
        drive->UpdatePhysics();
        movement->UpdatePhysics();
        if (fellOff) {
            fellOff = false;
            ++fallOuts;
            drive->ResetState();
            movement->Teleport(std::max(movement->CurrentPointIndex() - 10, 1));
            return;
        }
        if (movement->DistanceVehicleTraveled() >= finish) {
            finished = true;
            movement->OnRaceCompleted();
        }
    }

    race::VehicleBodyControl* drive = nullptr;
    race::AIMovement* movement = nullptr;
    float phase = 0.0f;     // of the weave
    float finish = 0.0f;    // progress of the finish line
    bool fellOff = false;   // reported in this step
    bool finished = false;  // past the finish line
    int fallOuts = 0;       // times back on the road
};

struct Race {
    Track track;
    std::vector<ScriptedDriver*> drivers;
};

// Eight scripted cars on the grid, released.
Race BuildRace() {
    Race race{LoadLongestLevel(), {}};
    for (int i = 0; i < kCars; ++i) {
        const state::VehicleBodyDataSO& body = BodyOf(race.track, i);
        GameObject* car = bench_support::BuildCatalogueCar(race.track.catalogue, body, 1 + i % 3, false);
        auto* drive = car->GetComponent<race::VehicleBodyControl>();
        auto* movement = car->AddComponent<race::AIMovement>();
        movement->vehicleBodyControl = drive;
        movement->targetBody = car->GetComponent<engine::Rigidbody>();
        auto* driver = car->AddComponent<ScriptedDriver>();
        driver->drive = drive;
        driver->movement = movement;
        driver->phase = static_cast<float>(i);
        driver->finish = race.track.start.progress + race.track.length;
        movement->Initialization([driver] { driver->fellOff = true; });
        movement->SetMaxSpeed(static_cast<float>(body.baseSpeed) *
                              state::VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED);
        PlaceOnGrid(*movement, race.track, i, kGridSide);
        race.drivers.push_back(driver);
    }
    RunPlacementFrames();
    for (ScriptedDriver* driver : race.drivers) {
        driver->movement->StartRace();
        driver->drive->StartRace();
    }
    return race;
}

struct DriverRace {
    Track track;
    FinishWatch* watch = nullptr;
    std::shared_ptr<engine::ScriptedInputSource> input;  // the player's finger, held from the start
};

// The player's car and driver with its camera rig, and seven computer drivers, each with a brain; the
// speeds set as the race director sets them at a level past the second.
DriverRace BuildDriverRace() {
    DriverRace race{LoadLongestLevel(), nullptr, std::make_shared<engine::ScriptedInputSource>()};
    const state::VehicleBodyDataSO& playerBody = BodyOf(race.track, 0);
    const PlayerCar player = BuildPlayerCar(race.track, playerBody);
    std::vector<race::CarActor*> cars{player.driver};

    auto* brain = engine::AssetDatabase::Create<race::SimpleAIIntelligenceSO>("Brain");
    for (int i = 1; i < kCars; ++i) {
        GameObject* car = bench_support::BuildCatalogueCar(race.track.catalogue, BodyOf(race.track, i), 1 + i % 3,
                                                           false);
        auto* movement = car->AddComponent<race::AIMovement>();
        movement->vehicleBodyControl = car->GetComponent<race::VehicleBodyControl>();
        movement->targetBody = car->GetComponent<engine::Rigidbody>();
        auto* ai = car->AddComponent<race::AICarController>();
        ai->vehicleMovement = movement;
        ai->vehicleBodyControl = movement->vehicleBodyControl;
        ai->SetBrainAI(brain);
        movement->vehicleBodyControl->boostForce =
            state::VehicleUpgradeUtility::AccToBoost(playerBody.baseAcceleration);
        movement->vehicleBodyControl->diffGearing =
            state::VehicleUpgradeUtility::AccToDiffGearing(playerBody.baseAcceleration);
        ai->SetMaxSpeed(player.speed * 1.15f);
        cars.push_back(ai);
    }
    race.watch = StartDrivers(race.track, cars, race.input);
    return race;
}

// The race from the start to the last car's finish.
void BM_WholeRaceEightCars(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const Race race = BuildRace();
        state.ResumeTiming();
        RunRace(state, race.track.length, [&race] {
            for (const ScriptedDriver* driver : race.drivers)
                if (!driver->finished) return false;
            return true;
        });
        int done = 0;
        int fallOuts = 0;
        for (const ScriptedDriver* driver : race.drivers) {
            done += driver->finished ? 1 : 0;
            fallOuts += driver->fallOuts;
        }
        state.counters["finished"] = done;
        state.counters["fall_outs"] = fallOuts;
        state.PauseTiming();
        TearDown();
        state.ResumeTiming();
    }
    state.SetLabel("longest level");
}
BENCHMARK(BM_WholeRaceEightCars)->Iterations(1)->Unit(benchmark::kMillisecond);

// The race of the player and seven computer drivers, from the start to the last car's finish.
void BM_WholeRacePlayerAndSevenAI(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const DriverRace race = BuildDriverRace();
        state.ResumeTiming();
        RunRace(state, race.track.length, [&race] { return race.watch->AllFinished(); });
        int done = 0;
        for (const race::CarActor* car : race.watch->cars) done += car->isRaceCompleted ? 1 : 0;
        state.counters["finished"] = done;
        state.PauseTiming();
        TearDown();
        state.ResumeTiming();
    }
    state.SetLabel("longest level");
}
BENCHMARK(BM_WholeRacePlayerAndSevenAI)->Iterations(1)->Unit(benchmark::kMillisecond);

// The spline-following step of the eight cars, with the allocations it makes.
void BM_SplineStepEightCars(benchmark::State& state) {
    const Race race = BuildRace();
    for (int frame = 0; frame < 200; ++frame) engine::Engine::Step(kFrame);  // racing
    const long before = bench::Allocations();
    for (auto _ : state)
        for (ScriptedDriver* driver : race.drivers) benchmark::DoNotOptimize(driver->movement->HandlePhysics(false));
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    TearDown();
}
BENCHMARK(BM_SplineStepEightCars)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------- a nitro heat's pickups

// The eight-car race with the nitro pickups of the first nitro layout laid along its road and the pickup
// window following the first car, as in a nitro heat: the race with the window's work, and the pickups it
// keeps live.
void BM_NitroHeatPickupWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const Race race = BuildRace();
        const app::NitroLogicTemplate::Settings settings =
            app::NitroLogicTemplate::Read(kContent / "modes" / "NitroGamePlayLogic.json");
        engine::Instantiate(app::NitroLogicTemplate::Template(settings));  // makes the placement asset
        auto* placement = engine::AssetDatabase::Find<race::RandomNitroDataSO>(app::NitroLogicTemplate::kPlacement);
        auto* window = GameObject::Create("Pickups")->AddComponent<race::GenerateItemOnRoadSystem>();
        window->generateData = placement;
        race::RoadItemPool normal;
        race::RoadItemPool full;
        placement->BeforeGenerate(nullptr, 0, normal, 7, full, 7, window->transform());
        const race::MapSplineManager& track = *race.track.map->splineManager;
        window->Generate(track.roadPoints, track.roadLaterals, race.drivers.front()->movement);
        state.ResumeTiming();

        const long allocationsBefore = bench::Allocations();
        const auto wallStart = std::chrono::steady_clock::now();
        double simulated = 0.0;
        long frames = 0;
        size_t mostLive = 0;
        while (!race.drivers.front()->finished && simulated < kMostRaceSeconds) {
            engine::Engine::Step(kFrame);
            simulated += kFrame;
            ++frames;
            size_t live = 0;
            for (const race::ItemOnRoad& item : window->ItemOnRoads()) live += item.hasInstance ? 1 : 0;
            mostLive = std::max(mostLive, live);
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        state.counters["sim_s_per_wall_s"] = simulated / wall;
        state.counters["pickups_planned"] = static_cast<double>(window->ItemOnRoads().size());
        state.counters["pickups_live_most"] = static_cast<double>(mostLive);
        state.counters["pooled"] = static_cast<double>(normal.size() + full.size());
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(frames);
        state.PauseTiming();
        window->OnRaceCompleted();
        TearDown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NitroHeatPickupWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
