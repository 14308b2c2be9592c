/*
 * Provides the building steps for the results screens: rects, images, labels, buttons, coin
 * flights, tap prompts and the canvas root. Each step works on an object it is given or on a new
 * child, and most return the component the caller wires further. Inside the composite steps an
 * object gets its rect before its graphic, except in PressButton, which leaves placing the button
 * to its caller.
 */
#include "app/race/ResultScreenKit.h"

#include "app/flow/ScreenTemplates.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "core/Motion/Attach/MultiAttachMotion.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/AssetDatabase.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SpriteAtlas.h"

namespace app::race_screens {

using engine::GameObject;

GameObject* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, parent.transform());
}

// Both anchors are the same point, so the size is absolute and does not stretch with the parent.
// Anchor (0, 0.5), position (70, 0) and size (90, 90) span 25 to 115 units from the parent's left
// edge.
engine::RectTransform* Placed(GameObject& object, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* Paint(GameObject& object, engine::Color color, engine::Sprite* sprite, bool raycast) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Label(GameObject& object, const std::string& text, float fontSize,
                    engine::TextAnchor alignment) {
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    // Labels never take presses, so a tap on a button's text reaches the button's image
    // underneath.
    label->SetRaycastTarget(false);
    return label;
}

core::MultiAttachMotion* CoinFly(GameObject& parent, const std::string& name, int coins, engine::Color color,
                                 engine::Transform& target, float sway) {
    constexpr engine::Vector2 kCentre{0.5f, 0.5f};
    GameObject* group = Child(parent, name);
    Placed(*group, kCentre, {0.0f, 0.0f}, {80.0f, 80.0f});
    auto* fly = group->AddComponent<core::MultiAttachMotion>();
    for (int i = 0; i < coins; ++i) {
        GameObject* coin = Child(*group, "Coin" + std::to_string(i + 1));
        Placed(*coin, kCentre, {0.0f, 0.0f}, {70.0f, 70.0f});
        Paint(*coin, color);
        fly->member.emplace_back(coin->transform());
    }
    fly->target = &target;
    // With the default sway of -0.3 the first values run 0, -0.3, -0.2, 0: the bend is widest at
    // the second point and gone at both ends. A positive sway mirrors it.
    fly->road = {{0.0f, 0.0f}, {sway, 0.3f}, {sway * 2.0f / 3.0f, 0.7f}, {0.0f, 1.0f}};
    fly->m_Duration = 0.9f;
    fly->m_DelayTime = 0.08f;
    fly->m_DisableOnCompleted = true;
    // Flights share one path asset by name, so changing it for one changes it for all of them.
    fly->attachPosition = &engine::AssetDatabase::FindOrCreate<core::AttachStaticPosition>("ResultCoinPath");
    // The whole group starts switched off, so the caller must activate it for the coins to show.
    group->SetActive(false);
    return fly;
}

core::TapToContinueAnimation* TapPrompt(GameObject& parent, const std::string& name, const std::string& text,
                                        engine::Vector2 position, engine::Vector2 size) {
    GameObject* tap = Child(parent, name);
    Placed(*tap, {0.5f, 0.0f}, position, size);
    // The image is fully transparent but still takes raycasts, which gives the button an area to
    // be hit without drawing anything.
    Paint(*tap, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), nullptr, true);
    GameObject* label = Child(*tap, "Label");
    app::flow::Stretch(*label);
    Label(*label, text, 48.0f);
    auto* prompt = tap->AddComponent<core::TapToContinueAnimation>();
    prompt->m_Button = tap->AddComponent<engine::Button>();
    prompt->m_TextRect = label->transform();
    return prompt;
}

core::UIButton* PressButton(GameObject& object, engine::Color color, const std::string& label,
                            std::function<void()> action) {
    engine::Image* image = Paint(object, color, nullptr, true);
    auto* button = object.AddComponent<core::UIButton>();
    // The button tints or animates the image just painted on the same object, so the image has to
    // exist first.
    button->SetTargetGraphic(image);
    button->onClick().Add(std::move(action));
    GameObject* text = Child(object, "Label");
    app::flow::Stretch(*text);
    Label(*text, label, 44.0f);
    return button;
}

engine::Sprite* AtlasSprite(const char* atlas, const char* name) {
    engine::SpriteAtlas* sprites = engine::Resources::Load<engine::SpriteAtlas>(atlas);
    // A missing atlas gives null, which Paint accepts as no sprite, so the caller gets a flat
    // colour instead of a failure.
    return sprites ? sprites->GetSprite(name) : nullptr;
}

engine::RectTransform* ScreenRoot(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1080.0f, 1920.0f});
    root.AddComponent<engine::Canvas>();
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    GameObject* view = Child(root, "SafeView");
    // Content belongs under the returned safe view, not under the root. Positions and sizes there
    // are in units of the 1080 by 1920 reference.
    return app::flow::Stretch(*view);
}

void BindCanvas(Travion::TravionUICanvas& canvas, const Travion::ElementType& type,
                engine::RectTransform& safeView) {
    canvas.element = app::flow::ElementOf(type);
    canvas.safeView = &safeView;
}

}  // namespace app::race_screens
