#pragma once

#include "engine/math/Vector.h"

namespace engine {

// Points and tangents (derivatives with respect to t) of Bezier curves, t in [0, 1] (not clamped).
struct Bezier {
    static Vector3 QuadraticPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 QuadraticTangent(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 CubicPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 CubicTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
};

}  // namespace engine
