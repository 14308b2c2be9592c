#pragma once

namespace engine {

class RectTransform;

// The three sizes an object asks for along one axis.
struct LayoutSizes {
    float min = 0.0f;        // smallest it can be
    float preferred = 0.0f;  // what it wants, at least min
    float flexible = 0.0f;   // its share of spare room
};

// Reads the sizes that an object's layout elements ask for.
class LayoutUtility {
public:
    // All three sizes in one pass over the object's elements.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    // True when the object is left out of its parent's layout (inactive, or an ignorer says so).
    static bool IsIgnored(const RectTransform& rect);
};

}  // namespace engine
