// Frame time of the desktop window with 50 lit boxes and 200 canvas images: the engine's frame, the
// draw and the swap, under the display or a private Xvfb server with software GL.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/desktop/VirtualDisplay.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Fills the empty scene with a camera, a light, rows of boxes and a canvas of images. The counts
// set the load, and every position comes from the index, so each run draws the same picture.
void BuildScene(int boxes, int images) {
    using namespace engine;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 5, -20});
    cameraObject->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    GameObject::Create("Sun")->AddComponent<Light>()->SetType(LightType::Directional);

    Mesh* box = Mesh::CreateBox("bench box");
    for (int i = 0; i < boxes; ++i) {
        GameObject* go = GameObject::Create("Box");
        // Ten boxes to a row, centred on x = 0 and two units apart: box 23 is at x = 3 * 2 - 9 =
        // -3 and y = 2 * 2 = 4.
        go->transform()->SetPosition({static_cast<float>(i % 10) * 2.0f - 9.0f, static_cast<float>(i / 10) * 2.0f, 0});
        go->AddComponent<MeshFilter>()->SetSharedMesh(box);
        // All boxes share one mesh, but each has its own material with its own hue: box 25 of 50
        // gets 0.5.
        Material* material = AssetDatabase::Create<Material>("bench material");
        material->SetColor(Color::HSVToRGB(static_cast<float>(i) / static_cast<float>(boxes), 0.8f, 0.9f));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < images; ++i) {
        GameObject* go = GameObject::Create("Image", canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta({24, 24});
        // Twenty images to a row, 26 apart and 24 wide, so they never overlap: image 45 is at x =
        // 5 * 26 + 20 = 150 and y = 2 * 26 + 20 = 72.
        rt->SetAnchoredPosition({static_cast<float>(i % 20) * 26.0f + 20.0f, static_cast<float>(i / 20) * 26.0f + 20.0f});
        go->AddComponent<Image>()->SetColor({1, 1, 1, 0.8f});
    }
}

void BM_DesktopFrame(benchmark::State& state) {
    // The last argument keeps a value that the environment already sets. This comes before the
    // window opens, since the GL library reads the variable when it starts up.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // Static because the benchmark library may call this function several times while it settles
    // on an iteration count; the display is kept between those calls.
    static engine::VirtualDisplay display;
    if (!display.Ensure()) {
        state.SkipWithError(display.reason().c_str());
        return;
    }
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    engine::DesktopHost host;
    engine::DesktopSettings settings;
    engine::QualitySettings::SetVSyncCount(0);  // frames as fast as they draw
    settings.window = {"bench", 540, 960, false};
    settings.audio = false;
    if (!host.Open(settings)) {
        state.SkipWithError(host.error().c_str());
        return;
    }
    BuildScene(50, 200);
    // One frame outside the timed loop, so work done only on the first draw stays out of the
    // result.
    host.Step(1.0 / 60.0);
    for (auto _ : state) host.Step(1.0 / 60.0);
    host.Close();
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    // Each call makes its materials anew, so without this they would pile up in the database from
    // call to call.
    engine::AssetDatabase::Clear();
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
