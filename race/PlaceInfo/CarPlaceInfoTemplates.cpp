/*
 * Describes the two tags as prefabs whose callbacks assemble the objects on a given root. Each
 * callback adds its own tag component first, then has the shared builder create canvas, frame and
 * content, and stores the returned text as the component's target. The variants differ in
 * component, frame colour and the game information handed to the player's tag.
 */
#include "race/PlaceInfo/CarPlaceInfoTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "race/PlaceInfo/CarPlaceInfo.h"
#include "race/PlaceInfo/PlayerCarPlaceInfo.h"

namespace race {
namespace {

constexpr engine::Vector2 kTagSize{200.0f, 64.0f};  // canvas units
constexpr float kCanvasUnitsToMetres = 0.01f;       // a 2 m wide tag
constexpr float kFontSize = 40.0f;
constexpr engine::Color kAiFrameColor{0.08f, 0.08f, 0.1f, 0.75f};
constexpr engine::Color kPlayerFrameColor{0.95f, 0.55f, 0.1f, 0.9f};

// Anchors on the parent's opposite corners with a zero size delta make the rectangle exactly as
// large as its parent, so kTagSize on the root sizes the whole tag.
engine::RectTransform* Stretched(engine::GameObject& object) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// The shared shape; answers the text for the tag's target.
engine::Text* BuildTag(engine::GameObject& root, engine::Color frameColor) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kTagSize);
    root.transform()->SetLocalScale(engine::Vector3::one() * kCanvasUnitsToMetres);
    root.AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    // The frame has to stay the root's first child, and the content the frame's first, because
    // CarInfoLocalize finds them by index.
    engine::GameObject* frame = engine::GameObject::Create("Frame", root.transform());
    Stretched(*frame);
    frame->AddComponent<engine::Image>()->SetColor(frameColor);
    engine::GameObject* content = engine::GameObject::Create("Content", frame->transform());
    Stretched(*content);
    auto* text = content->AddComponent<engine::Text>();
    text->SetFontSize(kFontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The place texts carry size tags, which would show as plain characters without rich text.
    text->SetRichText(true);
    return text;
}

}  // namespace

engine::Prefab CarPlaceInfoTemplates::AiTag() {
    return {"CarPlaceInfo", [](engine::GameObject& root) {
                auto* tag = root.AddComponent<CarPlaceInfo>();
                tag->target = BuildTag(root, kAiFrameColor);
            }};
}

engine::Prefab CarPlaceInfoTemplates::PlayerTag(state::GameInfoDataSO* gameInfo) {
    // The callback captures the bare pointer, so gameInfo must still exist whenever the prefab is
    // built.
    return {"PlayerCarPlaceInfo", [gameInfo](engine::GameObject& root) {
                auto* tag = root.AddComponent<PlayerCarPlaceInfo>();
                tag->m_GameInfoData = gameInfo;
                tag->target = BuildTag(root, kPlayerFrameColor);
            }};
}

}  // namespace race
