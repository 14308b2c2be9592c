#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace core {
class LocalizedTextComponent;
class TapToContinueAnimation;
}  // namespace core

namespace app::menus {

// The pieces the menu screen templates are made of: flat panels, labels and controls on a 1080 × 1920 canvas.
class MenuUiKit {
public:
    static constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.7f};
    static constexpr engine::Color kPanel{0.11f, 0.18f, 0.32f, 1.0f};
    static constexpr engine::Color kButton{0.95f, 0.62f, 0.1f, 1.0f};

    // A child stretched over its parent.
    static engine::RectTransform* Fill(engine::GameObject& parent, const std::string& name);
    // A child of a fixed size, anchored at a point of its parent.
    static engine::RectTransform* Box(engine::GameObject& parent, const std::string& name,
                                      engine::Vector2 anchor, engine::Vector2 size,
                                      engine::Vector2 position = {});
    static engine::Image* Panel(engine::RectTransform& rect, engine::Color color, bool raycastTarget = false);
    static engine::Text* Label(engine::RectTransform& rect, const std::string& text, float fontSize);
    // A label whose text is the entry of the game's table.
    static core::LocalizedTextComponent* LocalizedLabel(engine::RectTransform& rect, const std::string& entry,
                                                        float fontSize);
    // A vertical list that scrolls within a masked, shaded viewport; its content hangs from the top.
    struct ScrollList {
        engine::RectTransform* viewport;
        engine::RectTransform* content;
        engine::ScrollRect* scroll;
    };
    static ScrollList VerticalList(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 size,
                                   engine::Vector2 position = {}, float contentHeight = 0.0f);
    // A tap-to-continue control: a full-width button with a pulsing localised label, hidden at first.
    static core::TapToContinueAnimation* TapControl(engine::GameObject& parent, const std::string& name,
                                                    const std::string& entry, engine::Vector2 anchor,
                                                    engine::Vector2 size);
};

}  // namespace app::menus
