#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "flow/Runtime/Internal/ElementType.h"

namespace core {
class UIButton;
}  // namespace core

namespace core {
class MultiAttachMotion;
class TapToContinueAnimation;
}

namespace app::race_screens {

// A child object of a parent's transform.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name);
// A rect anchored at a point of its parent (0..1 on both axes) with its centre there, moved and sized.
engine::RectTransform* Placed(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size);
// A flat-colour image, or a sprite when one is given.
engine::Image* Paint(engine::GameObject& object, engine::Color color, engine::Sprite* sprite = nullptr,
                     bool raycast = false);
engine::Text* Label(engine::GameObject& object, const std::string& text, float fontSize,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// The columns every results row starts with: medal, place, flag and the driver's name.
template <class Row>
void RankColumns(engine::GameObject& row, Row& item, engine::Color blank) {
    engine::GameObject* medal = Child(row, "Medal");
    Placed(*medal, {0.0f, 0.5f}, {70.0f, 0.0f}, {90.0f, 90.0f});
    item.m_RankImage = Paint(*medal, blank);
    engine::GameObject* rank = Child(row, "Rank");
    Placed(*rank, {0.0f, 0.5f}, {70.0f, 0.0f}, {90.0f, 90.0f});
    item.m_TextRank = Label(*rank, "", 56.0f);
    engine::GameObject* flag = Child(row, "Flag");
    Placed(*flag, {0.0f, 0.5f}, {175.0f, 0.0f}, {80.0f, 60.0f});
    item.m_Flag = Paint(*flag, blank);
    engine::GameObject* name = Child(row, "Name");
    Placed(*name, {0.0f, 0.5f}, {420.0f, 0.0f}, {380.0f, 90.0f});
    item.target = Label(*name, "", 44.0f, engine::TextAnchor::MiddleLeft);
}
// A flat-colour button with a label that runs the action on each accepted click.
core::UIButton* PressButton(engine::GameObject& object, engine::Color color, const std::string& label,
                            std::function<void()> action);
// A clear tap area anchored at the parent's bottom centre with a label, its button and the prompt that
// shows it (the caller binds the prompt's button).
// Coins (hidden at first) that fly from the parent's middle to the target along the result screens' path,
// which bends to the side of the sway.
core::MultiAttachMotion* CoinFly(engine::GameObject& parent, const std::string& name, int coins, engine::Color color,
                                 engine::Transform& target, float sway = -0.3f);
core::TapToContinueAnimation* TapPrompt(engine::GameObject& parent, const std::string& name, const std::string& text,
                                        engine::Vector2 position, engine::Vector2 size);
// A sprite of an atlas loaded through Resources, or none.
engine::Sprite* AtlasSprite(const char* atlas, const char* name);

// The root of a screen: a 1080 × 1920 canvas and scaler and a full-size "SafeView" child, answered.
engine::RectTransform* ScreenRoot(engine::GameObject& root);
// Binds a screen's canvas component to the element asset of its class and to the safe view.
void BindCanvas(Travion::TravionUICanvas& canvas, const Travion::ElementType& type,
                engine::RectTransform& safeView);

}  // namespace app::race_screens
