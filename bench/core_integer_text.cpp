// Writing a changing integer into a text each frame, alone and between a prefix and a postfix, with the
// allocations it makes.
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"
#include "core/GameUtilities/IntegerText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void WritePlain(engine::Text* text, int32_t number) {
    core::IntegerText::SetText(text, number);
}
void WriteLabelled(engine::Text* text, int32_t number) {
    core::IntegerText::SetText(text, number, "Speed: ", " km/h");
}

void BM_IntegerTextSetText(benchmark::State& state, void (*write)(engine::Text*, int32_t)) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::GameObject* go = engine::GameObject::Create("speed");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    write(text, -2000000000);  // the buffer and the text keep their capacity from here on
    int32_t speed = 0;
    const long before = bench::Allocations();
    for (auto _ : state) {
        write(text, speed);
        speed = (speed + 7919) % 400;
    }
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
}
BENCHMARK_CAPTURE(BM_IntegerTextSetText, plain, WritePlain);
BENCHMARK_CAPTURE(BM_IntegerTextSetText, with_prefix_and_postfix, WriteLabelled);

}  // namespace

BENCHMARK_MAIN();
