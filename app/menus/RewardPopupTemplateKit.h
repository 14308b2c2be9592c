#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace core {
class SmoothFeedbacks;
}

namespace app::menus {

// What the end-of-race reward popups share: their show and hide timelines and their buttons.
class RewardPopupTemplateKit {
public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.2f;
    static constexpr float kShowStartScale = 0.85f;

    // The popup fades in by the root's canvas group while the panel grows to its size.
    static core::SmoothFeedbacks* Show(engine::GameObject& root, engine::RectTransform& panel);
    // The popup fades out.
    static core::SmoothFeedbacks* Hide(engine::GameObject& root);
    // A button of the button colour with a localised label; a click runs the handler.
    static engine::Button* ActionButton(engine::GameObject& parent, const std::string& name,
                                        const std::string& entry, engine::Vector2 anchor,
                                        engine::Vector2 size, std::function<void()> onClick);
};

}  // namespace app::menus
