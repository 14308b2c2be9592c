// One frame of 500 live tweens: plain float tweens, transform tweens and small sequences.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// Count of top-level animations in each benchmark. In the sequence benchmark it counts sequences,
// which hold two scale tweens each, so 1,000 scale tweens exist there.
constexpr int kTweens = 500;
// Long enough that no tween ends while the benchmark runs.
constexpr float kDuration = 1.0e6f;

void ResetEngine() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
}

void BM_FrameOfFloatTweens(benchmark::State& state) {
    ResetEngine();
    // Sized once and never grown, because the getters and setters below keep references to its
    // elements and a reallocation would leave them dangling.
    std::vector<float> values(kTweens, 0.0f);
    for (float& v : values) {
        engine::Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, kDuration)
            .SetEase(engine::Ease::InOutSine);
    }
    // The first frame runs untimed, so one-off start work of the new tweens is not measured.
    engine::Engine::Step(0.016);
    for (auto _ : state) {
        engine::Engine::Step(0.016);
        benchmark::DoNotOptimize(values.data());
    }
    // Runs while values is still alive; the tweens' lambdas refer to its elements until the engine
    // is reset.
    ResetEngine();
}
BENCHMARK(BM_FrameOfFloatTweens);

void BM_FrameOfTransformTweens(benchmark::State& state) {
    ResetEngine();
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* transform = engine::GameObject::Create("t")->transform();
        engine::TweenLocalMove(transform, {1.0f, 2.0f, 3.0f}, kDuration);
    }
    engine::Engine::Step(0.016);
    for (auto _ : state) engine::Engine::Step(0.016);
    ResetEngine();
}
BENCHMARK(BM_FrameOfTransformTweens);

void BM_FrameOfSequences(benchmark::State& state) {
    ResetEngine();
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* transform = engine::GameObject::Create("s")->transform();
        // One cycle lasts 0.7 + 0.35 + 0.7 = 1.75 s, about 109 frames of 0.016 s, so the sequences
        // loop without end to stay live instead of using kDuration.
        engine::Tweens::NewSequence()
            .Append(engine::TweenScale(transform, 1.2f, 0.7f))
            .Append(engine::TweenScale(transform, 1.0f, 0.35f))
            .AppendInterval(0.7f)
            .SetLoops(-1);
    }
    engine::Engine::Step(0.016);
    for (auto _ : state) engine::Engine::Step(0.016);
    ResetEngine();
}
BENCHMARK(BM_FrameOfSequences);

}  // namespace

BENCHMARK_MAIN();
