#pragma once

#include <ostream>

#include "engine/math/Vector.h"

namespace engine {

// Axis-aligned rectangle from a corner (x, y) and a size; y grows upwards, as in UI space.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Edge setters keep the opposite edge in place.
    void SetXMin(float v) {
        width += x - v;
        x = v;
    }
    void SetYMin(float v) {
        height += y - v;
        y = v;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }
    void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    // Moves the rectangle so its centre lands on c; the size stays.
    void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    // Minimum edges inside, maximum edges outside. A negative size is read as its mirrored rectangle.
    bool Contains(Vector2 point) const;
    // True when the interiors intersect; rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r);

}  // namespace engine
