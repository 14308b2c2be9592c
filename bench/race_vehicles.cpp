// A whole race of eight cars built from the catalogue, on the longest authored level with its road collider
// and placed objects, headless at 45 frames a second and the race step of 0.018 s until every car has
// finished: simulated seconds per wall second, peak memory and allocations per frame. Once with eight
// scripted stand-in drivers, once with the player's driver (finger held down) and seven computer drivers
// with their brains. And the spline-following step of eight cars alone.
// And the nitro pickups' window over the eight-car race, as in a nitro heat.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/race/NitroLogicTemplate.h"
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
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "platform/layers/LayerTable.h"
#include "race/AI/AICarController.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Actors/CarActorManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Movement/AIMovement.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Player/PlayerCarController.h"
#include "race/NitroChallenge/RandomNitroDataSO.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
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

// The longest level, loaded with the car catalogue and its templates; its grid starts at startIndex.
struct Track {
    state::VehicleCatalogue catalogue;
    race::LevelRoadMap* map = nullptr;
    std::string level;
    float length = 0.0f;     // metres of race
    race::RoadPoint start;   // nearest the start marker
    int32_t startIndex = 0;  // the first road point at or past the start
};

Track LoadLongestLevel() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::Random::InitState(2026);
    engine::Time::SetFixedDeltaTime(kStep);
    platform::LayerTable::Load(kContent / "layers.json");
    Track track;
    track.catalogue = state::VehicleCatalogueLoader::Load(kContent / "vehicles");
    app::VehicleTemplates::Register(track.catalogue);
    const std::vector<race::LevelEntry> levels = race::LevelTemplates::Register(kContent / "levels");
    RegisterPlacedObjects(levels);
    for (const race::LevelEntry& level : levels) {
        GameObject* root = engine::Instantiate(bench_support::Template(race::LevelTemplates::Key(level.id)));
        const float length = RaceLength(*root->GetComponent<race::LevelRoadMap>());
        engine::Object::DestroyImmediate(root);
        if (length > track.length) {
            track.length = length;
            track.level = level.id;
        }
    }
    GameObject* root = engine::Instantiate(bench_support::Template(race::LevelTemplates::Key(track.level)));
    track.map = root->GetComponent<race::LevelRoadMap>();
    const race::MapSplineManager& spline = *track.map->splineManager;
    track.start = race::RoadPointUtility::GetClosestRoadPoint(track.map->startPoint->position(), 40, true, spline);
    while (track.startIndex + 1 < static_cast<int32_t>(spline.roadPoints.size()) &&
           spline.roadPoints[track.startIndex].progress < track.start.progress)
        ++track.startIndex;
    return track;
}

const state::VehicleBodyDataSO& BodyOf(const Track& track, int car) {
    const auto& bodies = track.catalogue.body->GetDataBase();
    return *bodies[static_cast<size_t>(car * 3) % bodies.size()];
}

// Grid slot `slot`, two abreast, constraints frozen until the race starts.
void PlaceOnGrid(race::VehicleMovement& movement, const Track& track, int slot) {
    const float behind = 6.0f * static_cast<float>(slot / 2) + 2.0f;
    Vector3 position;
    Quaternion rotation;
    track.map->splineManager->GetPositionAndRotationBackward(track.startIndex, behind, position, rotation);
    position += rotation * Vector3{slot % 2 == 0 ? -2.5f : 2.5f, 0.8f, 0.0f};
    movement.ResetState();
    movement.LocateVehicles();
    movement.SetPosition(position);
    movement.SetRotation(rotation);
    movement.VehicleStartDistanceTraveled(track.start.progress - behind);
    movement.SetStartRotation(rotation);
    movement.SetStartInfo(track.start.progress, track.length);
}

void RunPlacementFrames() {
    for (int frame = 0; frame < 10; ++frame) engine::Engine::Step(kFrame);
}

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
        PlaceOnGrid(*movement, race.track, i);
        race.drivers.push_back(driver);
    }
    RunPlacementFrames();
    for (ScriptedDriver* driver : race.drivers) {
        driver->movement->StartRace();
        driver->drive->StartRace();
    }
    return race;
}

// Ends each actor's race when it passes the finish, as the finish line does.
class FinishWatch final : public engine::Component {
public:
    void FixedUpdate() override {
        for (race::CarActor* car : cars)
            if (!car->isRaceCompleted && car->vehicleMovement->DistanceVehicleTraveled() >= finish) car->RaceComplete();
    }
    bool AllFinished() const {
        for (const race::CarActor* car : cars)
            if (!car->isRaceCompleted) return false;
        return true;
    }

    std::vector<race::CarActor*> cars;  // the racing actors
    float finish = 0.0f;                // progress of the finish line
};

struct DriverRace {
    Track track;
    FinishWatch* watch = nullptr;
    std::shared_ptr<engine::ScriptedInputSource> input;  // the player's finger, held from the start
};

// The player's car and driver with its camera rig, and seven computer drivers, each with a brain; the
// speeds set as the race director sets them at a level past the second.
DriverRace BuildDriverRace() {
    DriverRace race{LoadLongestLevel(), nullptr, std::make_shared<engine::ScriptedInputSource>()};
    engine::Input::SetSource(race.input);
    const state::VehicleBodyDataSO& playerBody = BodyOf(race.track, 0);
    const float playerSpeed = static_cast<float>(playerBody.baseSpeed) *
                              state::VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED;
    std::vector<race::CarActor*> cars;

    GameObject* playerCar = bench_support::BuildCatalogueCar(race.track.catalogue, playerBody, 1, true);
    GameObject* rigObject = GameObject::Create("CameraRig");
    auto* camera = GameObject::Create("Main Camera", rigObject->transform())->AddComponent<engine::Camera>();
    auto* rig = rigObject->AddComponent<race::CameraFollowTarget>();
    rig->mainCamera = camera;
    auto* playerMovement = playerCar->AddComponent<race::PlayerMovement>();
    playerMovement->vehicleBodyControl = playerCar->GetComponent<race::VehicleBodyControl>();
    playerMovement->targetBody = playerCar->GetComponent<engine::Rigidbody>();
    auto* player = playerCar->AddComponent<race::PlayerCarController>();
    player->playerMovement = playerMovement;
    player->vehicleMovement = playerMovement;
    player->vehicleBodyControl = playerMovement->vehicleBodyControl;
    player->cameraFollowTarget = rig;
    playerMovement->SetMaxSpeed(playerSpeed);
    playerMovement->vehicleBodyControl->boostForce =
        state::VehicleUpgradeUtility::AccToBoost(playerBody.baseAcceleration) * 1.1f;
    cars.push_back(player);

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
        ai->SetMaxSpeed(playerSpeed * 1.15f);
        cars.push_back(ai);
    }

    engine::Engine::BeginBuild();
    auto* actors = GameObject::Create("CarActorManager")->AddComponent<race::CarActorManager>();
    for (race::CarActor* car : cars) actors->carActors.emplace_back(car);
    race.watch = GameObject::Create("FinishWatch")->AddComponent<FinishWatch>();
    race.watch->cars = cars;
    race.watch->finish = race.track.start.progress + race.track.length;
    engine::Engine::EndBuild();
    actors->Initialization(race::CarActor::RaceCompleteListener::Lambda([](race::CarActor*) {}));
    for (size_t i = 0; i < cars.size(); ++i) {
        cars[i]->ResetState();
        PlaceOnGrid(*cars[i]->vehicleMovement, race.track, static_cast<int>(i));
    }
    RunPlacementFrames();
    race.input->Press(engine::Time::frameCount() + 1, {400.0f, 300.0f});
    for (race::CarActor* car : cars) {
        car->isAlive = true;
        car->StartRace();
    }
    player->isTouchDrag = true;  // the finger went down off the UI
    return race;
}

void TearDown() {
    engine::Input::SetSource(nullptr);
    engine::Addressables::Catalog().Clear();
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::AssetDatabase::Clear();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Steps the race until `finished` or the time limit, timed on the wall clock, and reports the run.
template <class Finished>
void RunRace(benchmark::State& state, double trackLength, const Finished& finished) {
    const long allocationsBefore = bench::Allocations();
    const auto wallStart = std::chrono::steady_clock::now();
    double simulated = 0.0;
    long frames = 0;
    while (!finished() && simulated < kMostRaceSeconds) {
        engine::Engine::Step(kFrame);
        simulated += kFrame;
        ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const long allocations = bench::Allocations() - allocationsBefore;
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["race_s"] = simulated;
    state.counters["race_m"] = trackLength;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["peak_MB"] = PeakMegabytes();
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
