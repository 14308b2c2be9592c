// The developer console's log capture from several threads with the main thread draining, and the
// drain alone (time per log, allocations per repeat of 100 logs).
#include <benchmark/benchmark.h>

#include "bench/support/CountingAllocator.h"

#include <array>
#include <string>

#include "dashboard/LogConsole/DevDashboardLogView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace {

const std::array<std::string, 4> kMessages = {
    "Race started", "Checkpoint 3 passed", "Ad loaded: local_inter_main", "Lap time 01:02.345"};

dashboard::DevDashboardLogView& Console() {
    static dashboard::DevDashboardLogView* console = [] {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        auto* view = engine::GameObject::Create("Console")->AddComponent<dashboard::DevDashboardLogView>();
        view->Initialization();
        return view;
    }();
    return *console;
}

// Every thread logs; the first one also drains, as the main thread does after each frame.
void BM_CaptureFromThreads(benchmark::State& state) {
    dashboard::DevDashboardLogView& console = Console();
    size_t i = 0;
    for (auto _ : state) {
        engine::Debug::Log(kMessages[i % kMessages.size()]);
        if (state.thread_index() == 0 && ++i % 64 == 0) console.Drain();
        if (state.thread_index() != 0) ++i;
    }
    if (state.thread_index() == 0) console.Drain();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CaptureFromThreads)->Threads(1)->Threads(4)->UseRealTime();

void BM_DrainOfRepeatedLogs(benchmark::State& state) {
    dashboard::DevDashboardLogView& console = Console();
    constexpr int kLogs = 100;
    long allocations = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLogs; ++i) engine::Debug::Log(kMessages[static_cast<size_t>(i) % kMessages.size()]);
        const long before = bench::Allocations();
        console.Drain();
        allocations += bench::Allocations() - before;
    }
    state.SetItemsProcessed(state.iterations() * kLogs);
    state.counters["drain_allocs_per_repeat"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DrainOfRepeatedLogs);

}  // namespace

BENCHMARK_MAIN();
