#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

class Camera;

// View-volume tests: the six planes of a camera's frustum and a box against them.
class GeometryUtility {
public:
    // Left, right, bottom, top, near, far; every normal points into the volume.
    using FrustumPlanes = std::array<Plane, 6>;

    static FrustumPlanes CalculateFrustumPlanes(const Camera& camera);
    // From a world-to-clip matrix (projection × world-to-camera).
    static FrustumPlanes CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
    // The box is inside or crosses every plane. Conservative: a box near a frustum corner may answer
    // true while lying just outside.
    static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& bounds);
};

}  // namespace engine
