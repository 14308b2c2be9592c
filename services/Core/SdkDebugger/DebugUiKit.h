#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}

namespace Morvik {

// The building blocks of the SDK's debug overlays: one look for the debug canvas and the ad panels.
class DebugUiKit {
public:
    static constexpr int kSortingOrder = 1000;      // above every game screen
    static constexpr float kHeaderHeight = 120.0f;  // title bar with the close button
    static constexpr float kRowHeight = 56.0f;      // rows and buttons
    static constexpr float kSpacing = 8.0f;
    static constexpr float kFontSize = 32.0f;

    // The object's rect transform, added when missing.
    static engine::RectTransform* Rect(engine::GameObject& object);
    // A full-screen overlay canvas with a dark backdrop.
    static void Overlay(engine::GameObject& root);
    // A child rect spanning the parent between two anchors, inset from the top.
    static engine::RectTransform* Area(engine::GameObject& parent, const std::string& name,
                                       engine::Vector2 anchorMin, engine::Vector2 anchorMax, float topInset);
    static engine::Text* Label(engine::GameObject& parent, const std::string& name,
                               engine::TextAnchor alignment);
    // Lays the object's children out in a column (vertical) or a row, each of the fixed row height.
    static void Column(engine::GameObject& object);
    static void Row(engine::GameObject& object, float height = kRowHeight);
    static void FixedHeight(engine::GameObject& object, float height);
    // A row of two texts: a name on the left, a value on the right.
    static std::pair<engine::Text*, engine::Text*> TwoColumns(engine::GameObject& row);
    // A button with a centred label.
    static engine::Prefab ActionButton();
    // A header across the top holding a title and a close button; answers the button.
    static engine::GameObject* Header(engine::GameObject& root, const std::string& title);
};

}  // namespace Morvik
