/*
 * Pins one axis of an anchor move to the target's present anchors, so that axis has no distance to
 * travel.
 */
#include "core/TweenAnimation/IgnoreAnchor.h"

#include "engine/ui/RectTransform.h"

namespace core {

// move is a copy, but its members are references, so these writes land in the caller's own
// vectors.
void ApplyIgnoreAnchor(const engine::RectTransform& target, IgnoreAnchor ignore, AnchorMove move) {
    const engine::Vector2 min = target.anchorMin();
    const engine::Vector2 max = target.anchorMax();
    if (ignore == IgnoreAnchor::IGNORE_HORIZONTAL) {
        move.startMin.x = move.endMin.x = min.x;
        move.startMax.x = move.endMax.x = max.x;
    } else if (ignore == IgnoreAnchor::IGNORE_VERTICAL) {
        move.startMin.y = move.endMin.y = min.y;
        move.startMax.y = move.endMax.y = max.y;
    }
}

}  // namespace core
