#pragma once

#include "engine/core/GameObject.h"
#include "engine/display/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

// An engine on a manual clock with a 1080 x 1920 screen and helpers to build rect trees.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
    }

    static engine::RectTransform* MakeRect(const char* name, engine::Transform* parent = nullptr,
                                           engine::Vector2 size = {100, 100}) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }

    // A root overlay canvas covering the screen.
    static engine::Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A child rect stretched over its whole parent.
    static engine::RectTransform* MakeFullRect(const char* name, engine::Transform* parent) {
        engine::RectTransform* rt = MakeRect(name, parent);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        return rt;
    }
};
