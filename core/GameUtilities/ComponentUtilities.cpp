/*
 * Sizes UI rects through their anchors and size delta: one helper fits an image to its sprite's
 * proportions, the other makes a rect fill its parent. Both return quietly on a null pointer.
 */
#include "core/GameUtilities/ComponentUtilities.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace core {

void ComponentUtilities::SetMaxSize(engine::Image* image, float maxSize) {
    if (!image || !image->sprite()) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    if (!rect) return;
    // With both anchors on one point the size delta is the size itself, not a margin added to the
    // parent's.
    rect->SetAnchorMax(rect->anchorMin());
    const engine::Rect pixels = image->sprite()->rect();
    if (pixels.height <= 0.0f || pixels.width <= 0.0f) return;
    const float aspect = pixels.width / pixels.height;
    // A 200x100 sprite with maxSize 50 gives 50x25; a 100x200 one gives 25x50.
    rect->SetSizeDelta(aspect > 1.0f ? engine::Vector2{maxSize, maxSize / aspect}
                                     : engine::Vector2{aspect * maxSize, maxSize});
    image->SetAllDirty();
}

void ComponentUtilities::ResetRectTransform(engine::RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalScale({1, 1, 1});
}

}  // namespace core
