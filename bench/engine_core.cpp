// Event raise cost (with allocation count) and one frame of 1,000 components.
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace {

struct Sink {
    int total = 0;
    void OnValue(int v) { total += v; }
};

// One raise calls all eight handlers and each adds 1, so after n iterations every sink's total is
// n.
void BM_EventRaise(benchmark::State& state) {
    engine::Event<int> event;
    Sink sinks[8];
    for (auto& s : sinks) event.Add(&s, &Sink::OnValue);
    // Read after the handlers are added, so allocations made by Add stay out of the figure. The
    // later difference, divided by the iterations, is a mean per raise.
    const long before = bench::Allocations();
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sinks[0].total);
    }
    state.counters["allocs_per_raise"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EventRaise);

class Empty final : public engine::Component {
public:
    void Update() override {}
};

void BM_FrameOfEmptyComponents(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("c")->AddComponent<Empty>();
    // One frame runs before timing, so anything the engine does once for newly added components is
    // kept out of the measured frames.
    engine::Engine::Step(0.016);
    for (auto _ : state) engine::Engine::Step(0.016);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
}
BENCHMARK(BM_FrameOfEmptyComponents)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
