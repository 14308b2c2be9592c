#pragma once

#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace core {

// Which anchor axis an anchor move leaves where it is.
enum class IgnoreAnchor { NONE = 0, IGNORE_VERTICAL = 1, IGNORE_HORIZONTAL = 2 };

// Start and end anchors of an anchor move.
struct AnchorMove {
    engine::Vector2& startMin;
    engine::Vector2& startMax;
    engine::Vector2& endMin;
    engine::Vector2& endMax;
};

// Replaces the ignored axis of the move's values with the target's current anchors.
void ApplyIgnoreAnchor(const engine::RectTransform& target, IgnoreAnchor ignore, AnchorMove move);

}  // namespace core
