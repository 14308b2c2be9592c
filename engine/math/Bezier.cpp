/*
 * Evaluates Bezier curves and their derivatives directly from the polynomial weights.
 */
#include "engine/math/Bezier.h"

namespace engine {

Vector3 Bezier::QuadraticPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    const float u = 1.0f - t;
    // The weights sum to 1: 0.25, 0.5 and 0.25 at t = 0.5.
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

Vector3 Bezier::QuadraticTangent(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return (p1 - p0) * (2.0f * (1.0f - t)) + (p2 - p1) * (2.0f * t);
}

Vector3 Bezier::CubicPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 Bezier::CubicTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1.0f - t;
    // Not normalised: at t = 0 it is 3 * (p1 - p0), so zero when those points coincide.
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

}  // namespace engine
