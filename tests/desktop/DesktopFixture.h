#pragma once

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/desktop/VirtualDisplay.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

// An engine on a manual clock with a 320 × 240 window on the display, or on a private Xvfb server
// with software GL when there is none. Skipped only when no display can be had at all.
class DesktopFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        EngineFixture::SetUp();
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        static engine::VirtualDisplay display;
        if (!display.Ensure()) GTEST_SKIP() << display.reason();
        engine::DesktopSettings settings;
        engine::QualitySettings::SetVSyncCount(0);  // swaps never wait for the display
        settings.window = {"test", kWidth, kHeight, false};
        settings.audio = false;
        ASSERT_TRUE(host.Open(settings)) << host.error();
        ASSERT_EQ(host.pixelSize(), (engine::Vector2Int{kWidth, kHeight}));
    }
    void TearDown() override {
        host.Close();
        EngineFixture::TearDown();
    }

    // Runs a frame through the window and leaves it drawn in the back buffer.
    void DrawFrame(double seconds = 0.02) {
        host.PumpEvents();
        engine::Engine::Step(seconds);
        host.Draw();
    }

    static engine::RectTransform* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rt = go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
        return rt;
    }

    // A rect anchored at the parent's bottom-left corner: x, y from that corner, in pixels.
    static engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, float x, float y, float w,
                                           float h) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return rt;
    }

    engine::DesktopHost host;  // the window
};
