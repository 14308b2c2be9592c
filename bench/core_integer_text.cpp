// Writing a changing integer into a text each frame, with the allocations it makes.
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "core/GameUtilities/IntegerText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void BM_IntegerTextSetText(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::GameObject* go = engine::GameObject::Create("speed");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    core::IntegerText::SetText(text, -2000000000);  // the text keeps its capacity from here on
    int32_t speed = 0;
    const long before = bench::Allocations();
    for (auto _ : state) {
        core::IntegerText::SetText(text, speed);
        speed = (speed + 7919) % 400;
    }
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
}
BENCHMARK(BM_IntegerTextSetText);

}  // namespace

BENCHMARK_MAIN();
