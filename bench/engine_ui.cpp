/*
 * Measures the cost of UI layout, pointer raycasts and text processing. The list benchmarks share
 * one builder, which resets the engine, assembles a scroll view of labelled cells and settles its
 * layout before timing starts; they then rebuild the content or raycast over it, and reset the
 * engine at the end. The text benchmarks build no scene: they parse a string once and time only
 * measuring or generating from the parsed elements.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Returns a pointer to a component that lives in the engine's scene, so callers must not use it
// after the next Engine::Reset.
RectTransform* MakeRect(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return go->AddComponent<RectTransform>();
}

// A screen-sized canvas with a scroll view whose content holds `cells` cells, each an image with a label.
RectTransform* BuildList(int cells, bool grid) {
    Debug::SetConsoleEnabled(false);
    Engine::Reset(std::make_unique<ManualClock>());
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>();
    RectTransform* view = MakeRect("Scroll", canvasGo->transform());
    // Anchors on opposite corners with a zero size delta make the view exactly as large as its
    // parent.
    view->SetAnchorMin({0, 0});
    view->SetAnchorMax({1, 1});
    view->SetSizeDelta({0, 0});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view);
    // Both anchors lie on the top edge, so the width follows the view while the height is free for
    // the fitter to set. The pivot on the top edge makes the content grow downwards as cells are
    // added.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    scroll->SetContent(content);
    if (grid) {
        auto* g = content->gameObject()->AddComponent<GridLayoutGroup>();
        g->SetCellSize({300, 320});
        g->SetSpacing({30, 30});
        g->SetChildAlignment(TextAnchor::UpperCenter);
    } else {
        auto* v = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        v->SetSpacing(10);
        // Keeps spare height from being shared out among the cells. For 100 cells the preferred
        // heights and gaps add up to 100 * 120 + 99 * 10 = 12,990.
        v->SetChildForceExpandHeight(false);
    }
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < cells; ++i) {
        RectTransform* cell = MakeRect("Cell", content);
        cell->gameObject()->AddComponent<Image>();
        // Matters for the vertical list; the grid takes its cell size from SetCellSize instead.
        cell->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(120);
        RectTransform* label = MakeRect("Label", cell);
        label->SetAnchorMin({0, 0});
        label->SetAnchorMax({1, 1});
        label->SetSizeDelta({0, 0});
        label->gameObject()->AddComponent<Text>()->SetText("Item " + std::to_string(i) + " <sprite=0>");
    }
    // Settles the layout now, so the timed loops start from a finished list and the raycast meets
    // cells already in place.
    Canvas::ForceUpdateCanvases();
    return content;
}

void BM_ScrollListLayout(benchmark::State& state) {
    RectTransform* content = BuildList(100, false);
    for (auto _ : state) {
        // Nothing changes between iterations, so the rebuild has to be forced; each pass repeats
        // the layout of the same 100 cells.
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        benchmark::DoNotOptimize(content->rect().height);
    }
    Engine::Reset(std::make_unique<ManualClock>());
}
BENCHMARK(BM_ScrollListLayout);

void BM_GridListLayout(benchmark::State& state) {
    RectTransform* content = BuildList(100, true);
    for (auto _ : state) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        benchmark::DoNotOptimize(content->rect().height);
    }
    Engine::Reset(std::make_unique<ManualClock>());
}
BENCHMARK(BM_GridListLayout);

void BM_RaycastOverList(benchmark::State& state) {
    BuildList(100, false);
    // Declared outside the loop so that its storage can be reused from one raycast to the next.
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::RaycastAll({540, 1800}, hits);
        benchmark::DoNotOptimize(hits.size());
    }
    Engine::Reset(std::make_unique<ManualClock>());
}
BENCHMARK(BM_RaycastOverList);

void BM_TextMeasure(benchmark::State& state) {
    const auto font = Font::Default();
    TextGenerator generator;
    std::vector<RichTextElement> elements;
    // Parsed before the loop, so tag handling is not timed. The mixed tags give the measurement
    // several styles to handle, among them a run at 120% of 36, which is 43.2.
    RichText::Parse(
        "<b>Daily reward</b> <color=#FFD700>1,250</color> <size=120%>cash</size> and a longer tail", 36, true,
        elements);
    for (auto _ : state) benchmark::DoNotOptimize(generator.Measure(elements, *font, 600, true, 1, nullptr));
}
BENCHMARK(BM_TextMeasure);

void BM_TextLayoutWithQuads(benchmark::State& state) {
    const auto font = Font::Default();
    TextGenerator generator;
    std::vector<RichTextElement> elements;
    RichText::Parse("Level up! You reached level 12 and earned a new wheel set for the garage", 40, true,
                    elements);
    TextSettings settings;
    // Centred on the origin: x runs from -300 to 300 and y from -200 to 200.
    settings.rect = Rect(-300, -200, 600, 400);
    // One result object serves all iterations, so its buffers can be kept between calls.
    TextInfo info;
    for (auto _ : state) {
        generator.Generate(elements, *font, settings, nullptr, info);
        benchmark::DoNotOptimize(info.meshInfo.vertices.data());
    }
}
BENCHMARK(BM_TextLayoutWithQuads);
}  // namespace

BENCHMARK_MAIN();
