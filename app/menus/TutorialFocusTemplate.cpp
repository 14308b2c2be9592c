/*
 * Builds the tutorial focus overlay in code and registers it as a prefab template under kKey. The
 * last lambda in Build adds the GameTutorialManager, which BuildContent then reads from the root
 * and gives two holes and a click area, all inactive. Control comes back to the manager by two
 * events: the end of a hole's shrink and a click on the area.
 */
#include "app/menus/TutorialFocusTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/GameTutorialElement.h"
#include "menus/Tutorial/GameTutorialManager.h"

namespace app::menus {
namespace {

using namespace engine;

constexpr float kShade = 6000.0f;  // reaches past every screen edge from the hole

// A dark panel on one side of the hole, from the hole's edge outwards.
void Shade(GameObject& hole, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
           Vector2 size) {
    auto* rect = GameObject::Create(name, hole.transform())->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    MenuUiKit::Panel(*rect, MenuUiKit::kDim, true);
}

// Fixes the time and the curve of the shrink but sets no target size, so the 200 by 200 box is
// only a starting shape.
race::RectInOutSizeDeltaAnimation* Hole(GameObject& parent, const std::string& name,
                                        ::menus::GameTutorialManager& screen) {
    RectTransform* rect = MenuUiKit::Box(parent, name, {0.5f, 0.5f}, {200, 200});
    GameObject& hole = *rect->gameObject();
    // The panels are anchored to the hole's edges, so they follow as its size changes. On a
    // stretched axis the size is added to the hole's own: for a 200 wide hole, Top and Bottom are
    // 12200 wide and cover the corners, while Left and Right are exactly as high as the hole. The
    // four therefore never overlap, which would show as a darker patch.
    Shade(hole, "Top", {0, 1}, {1, 1}, {0.5f, 0}, {2 * kShade, kShade});
    Shade(hole, "Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {2 * kShade, kShade});
    Shade(hole, "Left", {0, 0}, {0, 1}, {1, 0.5f}, {kShade, 0});
    Shade(hole, "Right", {1, 0}, {1, 1}, {0, 0.5f}, {kShade, 0});
    auto* animation = hole.AddComponent<race::RectInOutSizeDeltaAnimation>();
    animation->rect = rect;
    animation->durationIn = TutorialFocusTemplate::kShrinkSeconds;
    animation->easeIn = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const Ref<::menus::GameTutorialManager> self(&screen);
    animation->onCompleteIn.Add([self] {
        if (::menus::GameTutorialManager* manager = self.Get()) manager->OnFocusAnimationComplete();
    });
    hole.SetActive(false);
    return animation;
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* screen = root.GetComponent<::menus::GameTutorialManager>();
    GameObject& view = *safeView.gameObject();
    screen->circleMask = Hole(view, "CircleMask", *screen);
    screen->rectangleMask = Hole(view, "RectangleMask", *screen);
    RectTransform* area = MenuUiKit::Box(view, "ClickArea", {0.5f, 0.5f}, {200, 200});
    // Fully transparent, yet needed: the button has to have a graphic to receive clicks.
    MenuUiKit::Panel(*area, {0, 0, 0, 0}, true);
    const Ref<::menus::GameTutorialManager> self(screen);
    area->gameObject()->AddComponent<Button>()->onClick.Add([self] {
        if (::menus::GameTutorialManager* manager = self.Get()) manager->OnPointClick();
    });
    RectTransform* hand = MenuUiKit::Box(*area->gameObject(), "Hand", {0.5f, 0.5f}, {110, 140});
    MenuUiKit::Panel(*hand, MenuUiKit::kButton);
    // handRect is the click area, not the hand picture. The hand is its child, so moving handRect
    // takes the button and the hand along together, while handGraphic can move within it.
    screen->handRect = area;
    screen->handGraphic = hand;
    area->gameObject()->SetActive(false);
}

}  // namespace

void TutorialFocusTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab TutorialFocusTemplate::Build() {
    return flow::ScreenTemplate(
        kKey, Travion::ElementType::Of<Travion::GameTutorialElement>(), flow::ScreenAnimation::None,
        BuildContent, [](GameObject& root) { return root.AddComponent<::menus::GameTutorialManager>(); });
}

}  // namespace app::menus
