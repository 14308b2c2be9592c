// A whole race of eight computer cars built from the catalogue, on the longest authored level with its
// road collider and placed objects, headless at 45 frames a second and the race step of 0.018 s until
// every car has finished: simulated seconds per wall second, peak memory and allocations per frame. And
// the spline-following step of those eight cars alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/race/VehicleTemplates.h"
#include "bench/support/CatalogueCar.h"
#include "bench/support/CountingAllocator.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "platform/layers/LayerTable.h"
#include "race/Movement/AIMovement.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/LevelTemplates.h"
#include "race/Track/MapSplineManager.h"
#include "race/Track/RoadPointUtility.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr int kCars = 8;
constexpr double kFrame = 1.0 / 45.0;
constexpr float kStep = 0.018f;
constexpr double kMostRaceSeconds = 900.0;  // a race still running by then has gone wrong
const std::filesystem::path kContent = RACER_SOURCE_DIR "/content";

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

// The length of a level's race: from the road point nearest its start to the one nearest its finish.
float RaceLength(const race::LevelRoadMap& map) {
    const race::MapSplineManager& track = *map.splineManager;
    const race::RoadPoint start =
        race::RoadPointUtility::GetClosestRoadPoint(map.startPoint->position(), 40, true, track);
    const race::RoadPoint finish =
        race::RoadPointUtility::GetClosestRoadPoint(map.finishPoint->position(), 75, false, track);
    return finish.progress - start.progress;
}

// Stands in for the race modules' placed objects: a trigger zone where each one stands.
void RegisterPlacedObjects(const std::vector<race::LevelEntry>& levels) {
    for (const race::LevelEntry& level : levels) {
        const auto text = engine::ReadTextFile(race::LevelTemplates::BakedPath(kContent / "levels" / (level.id + ".json")));
        std::string error;
        const std::optional<race::BakedLevel> baked = text ? race::BakedLevel::Read(*text, error) : std::nullopt;
        if (!baked) continue;
        for (const race::LevelObject& object : baked->objects)
            race::LevelObjectBuilders::Register(object.type, [](GameObject& root, const race::LevelObject& placed) {
                GameObject* zone = GameObject::Create(placed.type, root.transform());
                zone->transform()->SetPositionAndRotation(placed.pose.position, placed.pose.rotation);
                auto* box = zone->AddComponent<engine::BoxCollider>();
                box->SetSize({16.0f, 3.0f, 4.0f});
                box->SetIsTrigger(true);
            });
    }
}

struct Race {
    race::LevelRoadMap* map = nullptr;
    std::vector<ScriptedDriver*> drivers;
    std::string level;
    float length = 0.0f;
};

// The longest level and eight cars on its grid, two abreast, released.
Race BuildRace() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::Random::InitState(2026);
    engine::Time::SetFixedDeltaTime(kStep);
    platform::LayerTable::Load(kContent / "layers.json");
    const state::VehicleCatalogue catalogue = state::VehicleCatalogueLoader::Load(kContent / "vehicles");
    app::VehicleTemplates::Register(catalogue);
    const std::vector<race::LevelEntry> levels = race::LevelTemplates::Register(kContent / "levels");
    RegisterPlacedObjects(levels);

    Race race;
    for (const race::LevelEntry& level : levels) {
        GameObject* root = engine::Instantiate(bench_support::Template(race::LevelTemplates::Key(level.id)));
        const float length = RaceLength(*root->GetComponent<race::LevelRoadMap>());
        engine::Object::DestroyImmediate(root);
        if (length > race.length) {
            race.length = length;
            race.level = level.id;
        }
    }
    GameObject* root = engine::Instantiate(bench_support::Template(race::LevelTemplates::Key(race.level)));
    race.map = root->GetComponent<race::LevelRoadMap>();
    const race::MapSplineManager& track = *race.map->splineManager;
    const race::RoadPoint start =
        race::RoadPointUtility::GetClosestRoadPoint(race.map->startPoint->position(), 40, true, track);
    int32_t startIndex = 0;
    while (startIndex + 1 < static_cast<int32_t>(track.roadPoints.size()) &&
           track.roadPoints[startIndex].progress < start.progress)
        ++startIndex;

    const auto& bodies = catalogue.body->GetDataBase();
    for (int i = 0; i < kCars; ++i) {
        const state::VehicleBodyDataSO* body = bodies[static_cast<size_t>(i * 3) % bodies.size()];
        GameObject* car = bench_support::BuildCatalogueCar(catalogue, *body, 1 + i % 3, false);
        auto* drive = car->GetComponent<race::VehicleBodyControl>();
        auto* movement = car->AddComponent<race::AIMovement>();
        movement->vehicleBodyControl = drive;
        movement->targetBody = car->GetComponent<engine::Rigidbody>();
        auto* driver = car->AddComponent<ScriptedDriver>();
        driver->drive = drive;
        driver->movement = movement;
        driver->phase = static_cast<float>(i);
        driver->finish = start.progress + race.length;
        movement->Initialization([driver] { driver->fellOff = true; });
        movement->ResetState();
        movement->SetMaxSpeed(static_cast<float>(body->baseSpeed) *
                              state::VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED);

        const float behind = 6.0f * static_cast<float>(i / 2) + 2.0f;
        Vector3 position;
        Quaternion rotation;
        race.map->splineManager->GetPositionAndRotationBackward(startIndex, behind, position, rotation);
        position += rotation * Vector3{i % 2 == 0 ? -2.5f : 2.5f, 0.8f, 0.0f};
        movement->LocateVehicles();
        movement->SetPosition(position);
        movement->SetRotation(rotation);
        movement->VehicleStartDistanceTraveled(start.progress - behind);
        movement->SetStartRotation(rotation);
        movement->SetStartInfo(start.progress, race.length);
        race.drivers.push_back(driver);
    }
    for (int frame = 0; frame < 10; ++frame) engine::Engine::Step(kFrame);  // placement frames
    for (ScriptedDriver* driver : race.drivers) {
        driver->movement->StartRace();
        driver->drive->StartRace();
    }
    return race;
}

void TearDown() {
    engine::Addressables::Catalog().Clear();
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::AssetDatabase::Clear();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The race from the start to the last car's finish, timed on the wall clock.
void BM_WholeRaceEightCars(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const Race race = BuildRace();
        state.ResumeTiming();
        const long allocationsBefore = bench::Allocations();
        const auto wallStart = std::chrono::steady_clock::now();
        double simulated = 0.0;
        long frames = 0;
        auto finished = [&race] {
            for (const ScriptedDriver* driver : race.drivers)
                if (!driver->finished) return false;
            return true;
        };
        while (!finished() && simulated < kMostRaceSeconds) {
            engine::Engine::Step(kFrame);
            simulated += kFrame;
            ++frames;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        int done = 0;
        int fallOuts = 0;
        for (const ScriptedDriver* driver : race.drivers) {
            done += driver->finished ? 1 : 0;
            fallOuts += driver->fallOuts;
        }
        state.counters["sim_s_per_wall_s"] = simulated / wall;
        state.counters["race_s"] = simulated;
        state.counters["race_m"] = race.length;
        state.counters["finished"] = done;
        state.counters["fall_outs"] = fallOuts;
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::Allocations() - allocationsBefore) / static_cast<double>(frames);
        state.counters["peak_MB"] = PeakMegabytes();
        state.PauseTiming();
        TearDown();
        state.ResumeTiming();
    }
    state.SetLabel("longest level");
}
BENCHMARK(BM_WholeRaceEightCars)->Iterations(1)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
