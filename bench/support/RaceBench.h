#pragma once

// What the whole-race benchmarks share: a level loaded with the car catalogue and its templates, grid
// placement, the placement frames, the timed run of a race and the tear-down.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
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
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "platform/layers/LayerTable.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Movement/VehicleMovement.h"
#include "race/Player/PlayerCarController.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/LevelTemplates.h"
#include "race/Track/MapSplineManager.h"
#include "race/Track/RoadPointUtility.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"

namespace race_bench {

constexpr double kFrame = 1.0 / 45.0;
constexpr float kStep = 0.018f;
constexpr double kMostRaceSeconds = 900.0;  // a race still running by then has gone wrong
inline const std::filesystem::path kContent = RACER_SOURCE_DIR "/content";

// The length of a level's race: from the road point nearest its start to the one nearest its finish.
inline float RaceLength(const race::LevelRoadMap& map) {
    const race::MapSplineManager& track = *map.splineManager;
    const race::RoadPoint start = race::RoadPointUtility::GetClosestRoadPoint(map.startPoint->position(), 40, true, track);
    const race::RoadPoint finish =
        race::RoadPointUtility::GetClosestRoadPoint(map.finishPoint->position(), 75, false, track);
    return finish.progress - start.progress;
}

// Stands in for the race modules' placed objects: a trigger zone where each one stands.
inline void RegisterPlacedObjects(const std::vector<race::LevelEntry>& levels) {
    for (const race::LevelEntry& level : levels) {
        const auto text = engine::ReadTextFile(race::LevelTemplates::BakedPath(kContent / "levels" / (level.id + ".json")));
        std::string error;
        const std::optional<race::BakedLevel> baked = text ? race::BakedLevel::Read(*text, error) : std::nullopt;
        if (!baked) continue;
        for (const race::LevelObject& object : baked->objects)
            race::LevelObjectBuilders::Register(object.type, [](engine::GameObject& root, const race::LevelObject& placed) {
                engine::GameObject* zone = engine::GameObject::Create(placed.type, root.transform());
                zone->transform()->SetPositionAndRotation(placed.pose.position, placed.pose.rotation);
                auto* box = zone->AddComponent<engine::BoxCollider>();
                box->SetSize({16.0f, 3.0f, 4.0f});
                box->SetIsTrigger(true);
            });
    }
}

// A level loaded with the car catalogue and its templates; its grid starts at startIndex.
struct Track {
    state::VehicleCatalogue catalogue;
    race::LevelRoadMap* map = nullptr;
    std::string level;
    float length = 0.0f;     // metres of race
    race::RoadPoint start;   // nearest the start marker
    int32_t startIndex = 0;  // the first road point at or past the start
};

// The level that pick chooses among the registered ones (by the length of their races), built.
inline Track LoadLevel(const std::function<bool(const race::LevelEntry& level, float length, const Track& best)>& pick) {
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
        engine::GameObject* root = engine::Instantiate(bench_support::Template(race::LevelTemplates::Key(level.id)));
        const float length = RaceLength(*root->GetComponent<race::LevelRoadMap>());
        engine::Object::DestroyImmediate(root);
        if (pick(level, length, track)) {
            track.length = length;
            track.level = level.id;
        }
    }
    engine::GameObject* root = engine::Instantiate(bench_support::Template(race::LevelTemplates::Key(track.level)));
    track.map = root->GetComponent<race::LevelRoadMap>();
    const race::MapSplineManager& spline = *track.map->splineManager;
    track.start = race::RoadPointUtility::GetClosestRoadPoint(track.map->startPoint->position(), 40, true, spline);
    while (track.startIndex + 1 < static_cast<int32_t>(spline.roadPoints.size()) &&
           spline.roadPoints[track.startIndex].progress < track.start.progress)
        ++track.startIndex;
    return track;
}

inline Track LoadLongestLevel() {
    return LoadLevel([](const race::LevelEntry&, float length, const Track& best) { return length > best.length; });
}

inline const state::VehicleBodyDataSO& BodyOf(const Track& track, int car) {
    const auto& bodies = track.catalogue.body->GetDataBase();
    return *bodies[static_cast<size_t>(car * 3) % bodies.size()];
}

constexpr float kGridSide = 2.5f;  // metres either side of the centre line on a two-abreast grid

// Grid slot `slot`, two abreast (slot 0 on the left, side metres from the centre line), constraints frozen
// until the race starts.
inline void PlaceOnGrid(race::VehicleMovement& movement, const Track& track, int slot, float side) {
    const float behind = 6.0f * static_cast<float>(slot / 2) + 2.0f;
    engine::Vector3 position;
    engine::Quaternion rotation;
    track.map->splineManager->GetPositionAndRotationBackward(track.startIndex, behind, position, rotation);
    position += rotation * engine::Vector3{slot % 2 == 0 ? -side : side, 0.8f, 0.0f};
    movement.ResetState();
    movement.LocateVehicles();
    movement.SetPosition(position);
    movement.SetRotation(rotation);
    movement.VehicleStartDistanceTraveled(track.start.progress - behind);
    movement.SetStartRotation(rotation);
    movement.SetStartInfo(track.start.progress, track.length);
}

inline void RunPlacementFrames() {
    for (int frame = 0; frame < 10; ++frame) engine::Engine::Step(kFrame);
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

struct PlayerCar {
    race::PlayerCarController* driver = nullptr;
    race::PlayerMovement* movement = nullptr;
    float speed = 0.0f;  // its speed cap
};

// The player's car of a catalogue body and its driver with the camera rig, its speed and push set as the
// race director sets them.
inline PlayerCar BuildPlayerCar(const Track& track, const state::VehicleBodyDataSO& body) {
    PlayerCar car;
    car.speed = static_cast<float>(body.baseSpeed) * state::VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED;
    engine::GameObject* root = bench_support::BuildCatalogueCar(track.catalogue, body, 1, true);
    engine::GameObject* rigObject = engine::GameObject::Create("CameraRig");
    auto* camera = engine::GameObject::Create("Main Camera", rigObject->transform())->AddComponent<engine::Camera>();
    auto* rig = rigObject->AddComponent<race::CameraFollowTarget>();
    rig->mainCamera = camera;
    car.movement = root->AddComponent<race::PlayerMovement>();
    car.movement->vehicleBodyControl = root->GetComponent<race::VehicleBodyControl>();
    car.movement->targetBody = root->GetComponent<engine::Rigidbody>();
    car.driver = root->AddComponent<race::PlayerCarController>();
    car.driver->playerMovement = car.movement;
    car.driver->vehicleMovement = car.movement;
    car.driver->vehicleBodyControl = car.movement->vehicleBodyControl;
    car.driver->cameraFollowTarget = rig;
    car.movement->SetMaxSpeed(car.speed);
    car.movement->vehicleBodyControl->boostForce =
        state::VehicleUpgradeUtility::AccToBoost(body.baseAcceleration) * 1.1f;
    return car;
}

// The actors' manager and the finish watch over the cars (the player's first), the cars placed on the grid
// (a single car centred) and released after the placement frames with the player's finger held down.
inline FinishWatch* StartDrivers(const Track& track, const std::vector<race::CarActor*>& cars,
                                 const std::shared_ptr<engine::ScriptedInputSource>& input) {
    engine::Input::SetSource(input);
    engine::Engine::BeginBuild();
    auto* actors = engine::GameObject::Create("CarActorManager")->AddComponent<race::CarActorManager>();
    for (race::CarActor* car : cars) actors->carActors.emplace_back(car);
    auto* watch = engine::GameObject::Create("FinishWatch")->AddComponent<FinishWatch>();
    watch->cars = cars;
    watch->finish = track.start.progress + track.length;
    engine::Engine::EndBuild();
    actors->Initialization(race::CarActor::RaceCompleteListener::Lambda([](race::CarActor*) {}));
    const float side = cars.size() == 1 ? 0.0f : kGridSide;
    for (size_t i = 0; i < cars.size(); ++i) {
        cars[i]->ResetState();
        PlaceOnGrid(*cars[i]->vehicleMovement, track, static_cast<int>(i), side);
    }
    RunPlacementFrames();
    input->Press(engine::Time::frameCount() + 1, {400.0f, 300.0f});
    for (race::CarActor* car : cars) {
        car->isAlive = true;
        car->StartRace();
    }
    // The finger went down off the UI.
    if (auto* player = dynamic_cast<race::PlayerCarController*>(cars.front())) player->isTouchDrag = true;
    return watch;
}

inline void TearDown() {
    engine::Input::SetSource(nullptr);
    engine::Addressables::Catalog().Clear();
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::AssetDatabase::Clear();
}

// Starts the peak resident memory again from the current size, so each case reports its own peak.
inline void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory since the last reset, in megabytes (since the start where it cannot be reset).
inline double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

constexpr double kWarmUpSeconds = 5.0;  // from the start: the grid released, the first nitro lit

// What a timed race is told: when it is over, while it runs in its steady state (after the warm-up,
// before the first finish; the allocations counted there should be none), and what the driver does
// before each frame.
struct RaceScript {
    std::function<bool()> finished;
    std::function<bool()> racing = [] { return true; };
    std::function<void()> beforeFrame = [] {};
};

// Steps the race until it is finished or the time limit, timed on the wall clock, and reports the run.
inline void RunRace(benchmark::State& state, double trackLength, const RaceScript& script) {
    const long allocationsBefore = bench::Allocations();
    long steadyAllocations = 0;
    long steadyFrames = 0;
    long steadyFramesAllocating = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    double simulated = 0.0;
    long frames = 0;
    while (!script.finished() && simulated < kMostRaceSeconds) {
        const bool steady = simulated >= kWarmUpSeconds && script.racing();
        const long before = bench::Allocations();
        script.beforeFrame();
        engine::Engine::Step(kFrame);
        if (steady) {
            const long made = bench::Allocations() - before;
            steadyAllocations += made;
            steadyFramesAllocating += made > 0 ? 1 : 0;
            ++steadyFrames;
        }
        simulated += kFrame;
        ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const auto perFrame = [](long count, long over) {
        return over > 0 ? static_cast<double>(count) / static_cast<double>(over) : 0.0;
    };
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    // The same on the process's own processor time, steadier on a busy machine.
    state.counters["sim_s_per_cpu_s"] = cpu > 0.0 ? simulated / cpu : 0.0;
    state.counters["race_s"] = simulated;
    state.counters["race_m"] = trackLength;
    state.counters["allocs_per_frame"] = perFrame(bench::Allocations() - allocationsBefore, frames);
    state.counters["steady_allocs_per_frame"] = perFrame(steadyAllocations, steadyFrames);
    // Which share of those frames allocated at all (the rest allocate nothing).
    state.counters["steady_frames_allocating"] = perFrame(steadyFramesAllocating, steadyFrames);
    state.counters["peak_MB"] = PeakMegabytes();
}

// A race of bench drivers: over once finished, steady until then.
inline void RunRace(benchmark::State& state, double trackLength, std::function<bool()> finished) {
    RunRace(state, trackLength, RaceScript{finished, [finished] { return !finished(); }});
}

}  // namespace race_bench
