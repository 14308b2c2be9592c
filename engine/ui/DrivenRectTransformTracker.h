#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RectTransform;

// Rect transform properties that a layout controller sets (and an editor would lock).
enum class DrivenTransformProperties : uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchoredPositionZ = 1u << 3,
    Rotation = 1u << 4,
    ScaleX = 1u << 5,
    ScaleY = 1u << 6,
    ScaleZ = 1u << 7,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 10,
    AnchorMaxY = 1u << 11,
    SizeDeltaX = 1u << 12,
    SizeDeltaY = 1u << 13,
    PivotX = 1u << 14,
    PivotY = 1u << 15,
    All = 0xFFFFFFFFu,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// Records which properties of which rect transforms a controller drives, until cleared.
class DrivenRectTransformTracker {
public:
    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    void Clear() { m_Entries.clear(); }
    // The properties this tracker drives on the rect (None when it drives none).
    DrivenTransformProperties DrivenProperties(const RectTransform* rect) const;

private:
    struct Entry {
        const Object* driver;                  // the controller
        Ref<RectTransform> rect;               // the driven rect
        DrivenTransformProperties properties;  // what it sets
    };
    std::vector<Entry> m_Entries;  // in order of addition
};

}  // namespace engine
