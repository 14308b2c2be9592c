/*
 * Makes the building blocks that menu templates put together: each helper creates a child object
 * or adds components to a given rect, and returns the piece so that the caller can go on wiring
 * it. Box underlies the scroll list and the tap control, and Label underlies LocalizedLabel. No
 * state is kept between calls.
 */
#include "app/menus/MenuUiKit.h"

#include "app/flow/ScreenTemplates.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace app::menus {

using namespace engine;

RectTransform* MenuUiKit::Fill(GameObject& parent, const std::string& name) {
    return flow::Stretch(*GameObject::Create(name, parent.transform()));
}

MenuUiKit::ScrollList MenuUiKit::VerticalList(GameObject& parent, Vector2 anchor, Vector2 size,
                                              Vector2 position, float contentHeight) {
    RectTransform* viewport = Box(parent, "Viewport", anchor, size, position);
    // The shade is also a raycast target, so a drag that starts between two rows still lands on
    // the viewport.
    Panel(*viewport, {0, 0, 0, 0.2f}, true);
    viewport->gameObject()->AddComponent<Mask>();
    RectTransform* content = Box(*viewport->gameObject(), "Content", {0.5f, 1.0f}, {size.x, contentHeight});
    // With anchor and pivot both at the top edge, extra height grows downwards: a content of 1500
    // in a viewport of 900 leaves 600 to scroll. At the default height of 0 the caller must size
    // the content later.
    content->SetPivot({0.5f, 1.0f});
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    return {viewport, content, scroll};
}

RectTransform* MenuUiKit::Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                              Vector2 position) {
    auto* rect = GameObject::Create(name, parent.transform())->AddComponent<RectTransform>();
    // Both anchors share one point, so the size delta is the size itself, whatever the parent
    // measures. In a 1080 × 1920 parent, anchor {0.5, 0.1} lies at (540, 192) from the bottom
    // left.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* MenuUiKit::Panel(RectTransform& rect, Color color, bool raycastTarget) {
    auto* image = rect.gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

Text* MenuUiKit::Label(RectTransform& rect, const std::string& text, float fontSize) {
    auto* label = rect.gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Text takes no pointer hits, so a label never blocks the button under it.
    label->SetRaycastTarget(false);
    return label;
}

core::LocalizedTextComponent* MenuUiKit::LocalizedLabel(RectTransform& rect, const std::string& entry,
                                                        float fontSize) {
    Text* label = Label(rect, "", fontSize);
    auto* localized = rect.gameObject()->AddComponent<core::LocalizedTextComponent>();
    localized->target = label;
    localized->SetTableEntryReference(entry);
    return localized;
}

core::TapToContinueAnimation* MenuUiKit::TapControl(GameObject& parent, const std::string& name,
                                                    const std::string& entry, Vector2 anchor, Vector2 size) {
    RectTransform* area = Box(parent, name, anchor, size);
    // The zero alpha keeps the panel invisible while it still catches taps over the whole area.
    Panel(*area, {0, 0, 0, 0}, true);
    auto* tap = area->gameObject()->AddComponent<core::TapToContinueAnimation>();
    tap->m_Button = area->gameObject()->AddComponent<Button>();
    RectTransform* text = Fill(*area->gameObject(), "Label");
    LocalizedLabel(*text, entry, 48.0f);
    tap->m_TextRect = text;
    tap->m_EnableAnimation = true;
    tap->m_TargetScale = {1.1f, 1.1f, 1.0f};
    tap->m_Duration = 0.6f;
    tap->m_Ease = AnimationCurve::Linear(0, 0, 1, 1);
    return tap;
}

}  // namespace app::menus
