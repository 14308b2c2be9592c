/*
 * Stores a box as centre and half size and derives the corners on demand; growing it goes through
 * the corners and back.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center;   // middle of the box
    Vector3 extents;  // half the size on each axis

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        // Expects lo <= hi on each axis; a reversed pair gives negative extents, and Contains is
        // then false for every point.
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    // The present box stays inside the result, so start from a box placed at the first point.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Ranges must overlap on all three axes; touching counts, as with 0..1 and 1..2.
    bool Intersects(const Bounds& o) const {
        const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
};

}  // namespace engine
