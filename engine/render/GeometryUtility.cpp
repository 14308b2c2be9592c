#include "engine/render/GeometryUtility.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {

// A plane from the coefficients (a, b, c, d) of a x + b y + c z + d >= 0, normalised.
Plane Normalised(float a, float b, float c, float d) {
    const Vector3 normal{a, b, c};
    const float length = normal.magnitude();
    if (length <= 0.0f) return Plane{{0, 0, 0}, d};
    return Plane{normal / length, d / length};
}

}  // namespace

GeometryUtility::FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

GeometryUtility::FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
    // A clip point is inside when -w <= x, y, z <= w: each bound is row 3 plus or minus one row.
    const auto plane = [&m](int row, float sign) {
        return Normalised(m(3, 0) + sign * m(row, 0), m(3, 1) + sign * m(row, 1), m(3, 2) + sign * m(row, 2),
                          m(3, 3) + sign * m(row, 3));
    };
    return {plane(0, 1), plane(0, -1), plane(1, 1), plane(1, -1), plane(2, 1), plane(2, -1)};
}

bool GeometryUtility::TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The box's corner farthest along the normal decides whether any of it is inside.
        const Vector3 corner{bounds.center.x + (plane.normal.x >= 0 ? bounds.extents.x : -bounds.extents.x),
                             bounds.center.y + (plane.normal.y >= 0 ? bounds.extents.y : -bounds.extents.y),
                             bounds.center.z + (plane.normal.z >= 0 ? bounds.extents.z : -bounds.extents.z)};
        if (plane.GetDistanceToPoint(corner) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
