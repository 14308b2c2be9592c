/*
 * Builds the feature-unlocked popup in code and registers it as a prefab template under kKey.
 * BuildContent fills the PopupUnlockFeatureUIHandle that Build's lambda adds to the root, so that
 * lambda has to run first. The handle receives the icon, the text, an open animation, a close
 * motion and the tap control. Opening is timed by a clip whose end event names the method that
 * enables the tap, and the tap itself calls ReleaseCanvas.
 */
#include "app/menus/UnlockFeaturePopupTemplate.h"

#include <memory>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "core/Motion/CanvasMotion.h"
#include "core/Motion/MotionContainer.h"
#include "core/Motion/RectTransformMotion.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupUnlockFeatureElement.h"
#include "menus/Popups/UnlockFeature/PopupUnlockFeatureUIHandle.h"

namespace app::menus {
namespace {

using namespace engine;

constexpr Vector2 kPanelSize{860, 900};
constexpr float kCloseSeconds = 0.5f;

// The clip is shared by name. Returning the known one early also keeps the end event from being
// added again with each popup built.
AnimationClip* OpenClip() {
    constexpr const char* kName = "PopupUnlockFeatureOpen";
    if (auto* clip = AssetDatabase::Find<AnimationClip>(kName)) return clip;
    auto* clip = AssetDatabase::Create<AnimationClip>(kName, UnlockFeaturePopupTemplate::kOpenSeconds);
    AnimationEvent enableTap;
    // The event sits exactly at the clip's end, 0.4 seconds in. A time past the clip's length
    // would not be reached, so both use kOpenSeconds.
    enableTap.time = UnlockFeaturePopupTemplate::kOpenSeconds;
    enableTap.functionName = "EnableTapToContinue";
    clip->AddEvent(enableTap);
    return clip;
}

// Puts three motions in one container, all finished at kCloseSeconds. The move and the resize run
// for the whole 0.5 seconds; the fade waits until 0.3 and takes the last 0.2, so the panel stays
// opaque for most of its way.
core::MotionContainer* CloseMotion(RectTransform& panel) {
    auto* close = panel.gameObject()->AddComponent<core::MotionContainer>();
    auto fade = std::make_shared<core::CanvasMotion::CanvasFadeMotion>();
    // The group fades the panel with all its children. The dim layer is the panel's sibling and is
    // not touched by it.
    fade->target = panel.gameObject()->AddComponent<CanvasGroup>();
    fade->start = 1.0f;
    fade->end = 0.0f;
    fade->timeStart = kCloseSeconds * 0.6f;
    fade->duration = kCloseSeconds * 0.4f;
    auto move = std::make_shared<core::RectTransformMotion::AnchorCurveMotion>();
    move->target = &panel;
    // Start anchor and start size repeat the values BuildContent gives the panel, so closing
    // begins without a jump; change them together. No end values are set here for the move or the
    // resize.
    move->start = {0.5f, 0.5f};
    move->duration = kCloseSeconds;
    move->ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    auto size = std::make_shared<core::RectTransformMotion::SizeDeltaCurveMotion>();
    size->target = &panel;
    size->start = kPanelSize;
    size->duration = kCloseSeconds;
    size->ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    close->Motion = {fade, move, size};
    return close;
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<::menus::PopupUnlockFeatureUIHandle>();
    MenuUiKit::Panel(*MenuUiKit::Fill(*safeView.gameObject(), "Dim"), MenuUiKit::kDim, true);
    RectTransform* panel = MenuUiKit::Box(*safeView.gameObject(), "Panel", {0.5f, 0.5f}, kPanelSize);
    MenuUiKit::Panel(*panel, MenuUiKit::kPanel);
    RectTransform* icon = MenuUiKit::Box(*panel->gameObject(), "Icon", {0.5f, 0.6f}, {420, 420});
    popup->icon = MenuUiKit::Panel(*icon, {1, 1, 1, 1});
    // Keeps a picture that is not square undistorted inside the 420 by 420 box.
    popup->icon->SetPreserveAspect(true);
    RectTransform* text = MenuUiKit::Box(*panel->gameObject(), "Content", {0.5f, 0.2f}, {800, 160});
    popup->contentLocalization = MenuUiKit::LocalizedLabel(*text, "feature_unlocked", 56.0f);
    popup->closeAnimation = CloseMotion(*panel);

    // The Animation goes on the root, beside the handle, because clip events are delivered by
    // method name to the components of the animated object. Renaming EnableTapToContinue there
    // means changing the string in OpenClip too.
    auto* open = root.AddComponent<Animation>();
    // The clip does not start by itself; it has to be played through openAnimation.
    open->SetPlayAutomatically(false);
    open->AddClip(OpenClip(), "Open");
    popup->openAnimation = open;

    core::TapToContinueAnimation* tap = MenuUiKit::TapControl(*safeView.gameObject(), "TapToContinue",
                                                              "tap_to_continue", {0.5f, 0.12f}, {1080, 200});
    popup->tapToContinue = tap;
    const Ref<::menus::PopupUnlockFeatureUIHandle> self(popup);
    tap->m_Button->onClick.Add([self] {
        if (::menus::PopupUnlockFeatureUIHandle* handle = self.Get()) handle->ReleaseCanvas();
    });
}

}  // namespace

void UnlockFeaturePopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab UnlockFeaturePopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupUnlockFeatureElement>(),
                                flow::ScreenAnimation::None, BuildContent, [](GameObject& root) {
                                    return root.AddComponent<::menus::PopupUnlockFeatureUIHandle>();
                                });
}

}  // namespace app::menus
