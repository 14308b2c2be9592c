/*
 * Builds the show and hide timelines and the buttons for reward popups. Show and Hide each add a
 * new SmoothFeedbacks to the root and return it, and both fade the one canvas group that GroupOf
 * finds or makes. They only set the timelines up; playing them is left to the holder of the
 * returned pointer.
 */
#include "app/menus/RewardPopupTemplateKit.h"

#include <memory>
#include <utility>

#include "app/menus/MenuUiKit.h"
#include "core/TweenAnimation/Feedback/CanvasFeedback.h"
#include "core/TweenAnimation/Feedback/TransformFeedback.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace app::menus {

using namespace engine;

namespace {

// Reuses a group already on the root, so Show and Hide act on the same alpha whichever is called
// first.
CanvasGroup* GroupOf(GameObject& root) {
    if (auto* group = root.GetComponent<CanvasGroup>()) return group;
    return root.AddComponent<CanvasGroup>();
}

std::shared_ptr<core::CanvasFeedback::CanvasFadeFeedback> Fade(CanvasGroup& group, float from, float to,
                                                               float seconds) {
    auto fade = std::make_shared<core::CanvasFeedback::CanvasFadeFeedback>();
    fade->target = &group;
    fade->start = from;
    fade->end = to;
    fade->duration = seconds;
    return fade;
}

}  // namespace

core::SmoothFeedbacks* RewardPopupTemplateKit::Show(GameObject& root, RectTransform& panel) {
    auto* show = root.AddComponent<core::SmoothFeedbacks>();
    show->Feedback.push_back(Fade(*GroupOf(root), 0.0f, 1.0f, kShowSeconds));
    auto grow = std::make_shared<core::TransformFeedback::ScaleEaseFeedback>();
    grow->target = &panel;
    // Width and height grow from 0.85 to 1 while depth stays at 1. OutBack runs a little past the
    // full size before settling, so the panel is briefly larger than its layout.
    grow->start = {kShowStartScale, kShowStartScale, 1.0f};
    grow->end = {1.0f, 1.0f, 1.0f};
    grow->ease = Ease::OutBack;
    grow->duration = kShowSeconds;
    show->Feedback.push_back(grow);
    return show;
}

core::SmoothFeedbacks* RewardPopupTemplateKit::Hide(GameObject& root) {
    auto* hide = root.AddComponent<core::SmoothFeedbacks>();
    hide->Feedback.push_back(Fade(*GroupOf(root), 1.0f, 0.0f, kHideSeconds));
    return hide;
}

Button* RewardPopupTemplateKit::ActionButton(GameObject& parent, const std::string& name,
                                             const std::string& entry, Vector2 anchor, Vector2 size,
                                             std::function<void()> onClick) {
    RectTransform* rect = MenuUiKit::Box(parent, name, anchor, size);
    MenuUiKit::Panel(*rect, MenuUiKit::kButton, true);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*rect->gameObject(), "Label"), entry, 52.0f);
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The handler is stored as given, with no check that its target still exists; a caller whose
    // target may go first has to build that check in.
    button->onClick.Add(std::move(onClick));
    return button;
}

}  // namespace app::menus
