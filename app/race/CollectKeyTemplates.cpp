/*
 * Builds the two parts of the key display: the key graphic that AddTo puts in the HUD, and the
 * hint overlay that Register adds to the Addressables catalog. The HUD part holds just the
 * overlay's key and not the object, so Register has to run before the overlay is loaded. In both
 * parts animation events drive the flow: the flash's end reports to UICollectKey, and the circle's
 * growing and shrinking report to UICollectKeySlowMotion.
 */
#include "app/race/CollectKeyTemplates.h"

#include "app/flow/ScreenTemplates.h"
#include "core/EventChannels/Channels.h"
#include "core/Extensions/AnimationHooks.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "race/Key/UICollectKey.h"
#include "race/Key/UICollectKeySlowMotion.h"
#include "race/UI/RectInOutSizeDeltaAnimation.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kKeySize{160.0f, 160.0f};
constexpr Vector2 kCircleSize{260.0f, 260.0f};
constexpr Vector2 kHintSize{520.0f, 140.0f};
constexpr float kKeyFlashSeconds = 1.0f;
const engine::Color kKeyColor{1.0f, 0.82f, 0.1f, 1.0f};
const engine::Color kCircleColor{1.0f, 1.0f, 1.0f, 0.35f};
const engine::Color kHintColor{0.08f, 0.1f, 0.16f, 0.9f};

// A rect anchored at the parent's bottom-left corner, so that its anchored position is in the parent's units.
engine::RectTransform* Cornered(GameObject& go, Vector2 size) {
    auto* rect = go.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetSizeDelta(size);
    return rect;
}

// Raycasts are off unless asked for, so a picture doesn't swallow taps meant for the controls
// behind it.
engine::Image* Paint(GameObject& go, engine::Color color, bool raycast = false) {
    auto* image = go.AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

template <class Channel>
Channel* FindOrCreateChannel(const char* name) {
    return &engine::AssetDatabase::FindOrCreate<Channel>(name);
}

// The flash's timing: one second, then the clip's end hides the graphic.
engine::AnimationClip* KeyFlashClip() {
    // Looked up first, so the one clip is reused and gets its end event once.
    constexpr const char* kName = "CollectKeyFlash";
    if (auto* known = engine::AssetDatabase::Find<engine::AnimationClip>(kName)) return known;
    auto* clip = engine::AssetDatabase::Create<engine::AnimationClip>(kName, kKeyFlashSeconds, false);
    engine::AnimationEvent end;
    end.time = kKeyFlashSeconds;
    // Delivered by name to the AnimationCallback that AddTo puts on the same graphic, which in
    // turn calls UICollectKey::AnimationCompleted. The string has to match that component's
    // method.
    end.functionName = "OnCompleted";
    clip->AddEvent(end);
    return clip;
}

}  // namespace

void CollectKeyTemplates::Register() {
    engine::Addressables::Catalog().AddTemplate(kOverlayKey, Overlay());
}

engine::Prefab CollectKeyTemplates::Overlay() {
    return engine::Prefab{kOverlayKey, [](GameObject& root) {
                              app::flow::Stretch(root);
                              auto* overlay = root.AddComponent<race::UICollectKeySlowMotion>();

                              GameObject* circle = GameObject::Create("Circle", root.transform());
                              // The circle starts at size zero, grows to 260 by 260 in 0.4 seconds
                              // and shrinks back to nothing in 0.3.
                              engine::RectTransform* circleRect = Cornered(*circle, {0.0f, 0.0f});
                              Paint(*circle, kCircleColor);
                              auto* animation = circle->AddComponent<race::RectInOutSizeDeltaAnimation>();
                              animation->rect = circleRect;
                              animation->targetValueIn = kCircleSize;
                              animation->durationIn = 0.4f;
                              animation->easeIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
                              animation->targetValueOut = {0.0f, 0.0f};
                              animation->durationOut = 0.3f;
                              // The end of the growth calls OnShowCompleted and the end of the
                              // shrink calls Release, so the overlay is not released until the
                              // circle is gone. The overlay is bound directly because it sits on
                              // the root above the animation and lives as long as it does.
                              animation->onCompleteIn.Add(overlay,
                                                          &race::UICollectKeySlowMotion::OnShowCompleted);
                              animation->onCompleteOut.Add(overlay, &race::UICollectKeySlowMotion::Release);

                              GameObject* hint = GameObject::Create("Hint", root.transform());
                              engine::RectTransform* hintRect = Cornered(*hint, kHintSize);
                              Paint(*hint, kHintColor);
                              hint->SetActive(false);

                              // Created after the circle and the hint, so it lies over both and
                              // catches a tap anywhere on the screen. It is invisible but takes
                              // raycasts, and it stays inactive at first so that an early tap
                              // cannot resume the game.
                              GameObject* tap = GameObject::Create("TapToContinue", root.transform());
                              app::flow::Stretch(*tap);
                              Paint(*tap, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), true);
                              tap->AddComponent<engine::Button>()->onClick.Add(
                                  overlay, &race::UICollectKeySlowMotion::ResumeGame);
                              tap->SetActive(false);

                              overlay->m_CircleTransform = circleRect;
                              overlay->m_CircleAnimation = animation;
                              overlay->m_TutorialRect = hintRect;
                              overlay->m_TapToContinue = tap;
                          }};
}

// Wires the key graphic's animation, the two channels and the overlay's reference into one
// UICollectKey.
race::UICollectKey* CollectKeyTemplates::AddTo(engine::RectTransform& hud) {
    GameObject* part = GameObject::Create("CollectKey", hud.transform());
    // Inactive while it is put together, so the component's start-up callbacks do not run before
    // its fields are set. The part is switched on as the last step, and that order has to stay.
    part->SetActive(false);
    app::flow::Stretch(*part);
    auto* collectKey = part->AddComponent<race::UICollectKey>();
    GameObject* graphic = GameObject::Create("KeyGraphic", part->transform());
    collectKey->m_GraphicRect = Cornered(*graphic, kKeySize);
    Paint(*graphic, kKeyColor);
    // The clip is the Animator's state here, and the callback component next to it passes the
    // clip's end on.
    graphic->AddComponent<engine::Animator>()->AddState("CollectKey", KeyFlashClip());
    graphic->AddComponent<core::AnimationCallback>()->onCompleted.Add(
        collectKey, &race::UICollectKey::AnimationCompleted);
    // Only the graphic stays hidden; the part around it is activated below so that its component
    // can run.
    graphic->SetActive(false);
    // Channels are found or created by name, so it doesn't matter whether this side or the sender
    // asks first: both get the same object.
    collectKey->m_CollectKeyChannel = FindOrCreateChannel<core::Vector3EventChannelSO>(kCollectKeyChannel);
    collectKey->m_SlowMotionChannel = FindOrCreateChannel<core::Vector2EventChannelSO>(kSlowMotionChannel);
    // Stores the key alone; nothing is loaded at this point.
    collectKey->m_UICollectKeySlowMotion = engine::AssetReference(kOverlayKey);
    part->SetActive(true);
    return collectKey;
}

}  // namespace app
