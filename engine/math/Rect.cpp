/*
 * Tests a rectangle against a point or another rectangle, and prints one. Both tests put their
 * rectangles through Ordered first, so the comparisons can rely on min not exceeding max.
 */
#include "engine/math/Rect.h"

#include <algorithm>

namespace engine {

namespace {

// The same area with non-negative width and height.
Rect Ordered(const Rect& r) {
    // An x of 5 with width -3 comes out as x 2 with width 3.
    return Rect::MinMaxRect(std::min(r.xMin(), r.xMax()), std::min(r.yMin(), r.yMax()),
                            std::max(r.xMin(), r.xMax()), std::max(r.yMin(), r.yMax()));
}

}  // namespace

bool Rect::Contains(Vector2 point) const {
    const Rect r = Ordered(*this);
    return point.x >= r.xMin() && point.x < r.xMax() && point.y >= r.yMin() && point.y < r.yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    const Rect a = Ordered(*this);
    const Rect b = Ordered(other);
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ")";
}

}  // namespace engine
