// The wheel drive step of the eight cars of a race, with the allocations it makes, and a whole frame of
// those cars on a plane.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/race/VehicleTemplates.h"
#include "bench/support/CatalogueCar.h"
#include "bench/support/CountingAllocator.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"

namespace {

constexpr int kCars = 8;

// Drives each car with throttle and nitro, one drive step per physics step.
struct Driver : engine::Component {
    race::VehicleBodyControl* drive = nullptr;
    void FixedUpdate() override { drive->UpdatePhysics(); }
};

// Eight cars of the shipped catalogue side by side on a plane, under throttle and boost.
std::vector<race::VehicleBodyControl*> BuildRace(bool withDrivers) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    const state::VehicleCatalogue catalogue =
        state::VehicleCatalogueLoader::Load(state::VehicleCatalogueLoader::DefaultFolder());
    app::VehicleTemplates::Register(catalogue);
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400.0f, 1.0f, 4000.0f});
    std::vector<race::VehicleBodyControl*> cars;
    for (int i = 0; i < kCars; ++i) {
        const auto* body =
            catalogue.body->GetDataBase()[static_cast<size_t>(i) % catalogue.body->GetDataBase().size()];
        engine::GameObject* car = bench_support::BuildCatalogueCar(
            catalogue, *body, 1 + i % 3, i == 0, engine::Vector3{4.0f * static_cast<float>(i), 0.4f, 0.0f});
        car->GetComponent<engine::Rigidbody>()->SetUseGravity(true);
        auto* control = car->GetComponent<race::VehicleBodyControl>();
        if (withDrivers) car->AddComponent<Driver>()->drive = control;
        control->StartRace();
        control->UsingNitro();
        cars.push_back(control);
    }
    for (int frame = 0; frame < 20; ++frame) engine::Engine::Step(0.02);
    return cars;
}

void TearDown() {
    engine::Addressables::Catalog().Clear();
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::AssetDatabase::Clear();
}

void BM_DriveStepEightCars(benchmark::State& state) {
    const std::vector<race::VehicleBodyControl*> cars = BuildRace(false);
    const long before = bench::Allocations();
    for (auto _ : state) {
        for (race::VehicleBodyControl* car : cars) car->UpdatePhysics();
    }
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    TearDown();
}
BENCHMARK(BM_DriveStepEightCars);

// A frame of one 0.018 s physics step with the eight driven cars: at 200 times real time a race runs
// about 11000 of them per second.
void BM_FrameEightDrivenCars(benchmark::State& state) {
    BuildRace(true);
    engine::Time::SetFixedDeltaTime(0.018f);
    engine::Time::SetTimeScale(1.0f);
    for (auto _ : state) engine::Engine::Step(0.018);
    TearDown();
}
BENCHMARK(BM_FrameEightDrivenCars);

}  // namespace

BENCHMARK_MAIN();
