/*
 * Turns waypoints into a smooth polyline: SamplePath walks the segments and hands Point the four
 * waypoints around each, making up the neighbours an open path lacks at its ends.
 */
#include "engine/math/CatmullRom.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps an absurd resolution from asking for gigabytes.
constexpr int kMaxResolution = 1000;

}  // namespace

Vector3 CatmullRom::Point(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

std::vector<Vector3> CatmullRom::SamplePath(std::span<const Vector3> waypoints, int resolution, bool closed) {
    const auto n = static_cast<int>(waypoints.size());
    // One waypoint forms no segment, and the mirroring below reads waypoints[1], so shorter input
    // comes back unchanged.
    if (n < 2) return {waypoints.begin(), waypoints.end()};
    const int steps = std::clamp(resolution, 1, kMaxResolution);
    const int segments = closed ? n : n - 1;
    // Waypoint i, wrapping on a closed path and mirrored past the ends of an open one.
    const auto at = [&](int i) {
        // The remainder of a negative i is negative in C++, hence the added n: with n = 4, i = -1
        // gives 3.
        if (closed) return waypoints[static_cast<size_t>((i % n + n) % n)];
        if (i < 0) return waypoints[0] * 2.0f - waypoints[1];
        if (i >= n)
            return waypoints[static_cast<size_t>(n - 1)] * 2.0f - waypoints[static_cast<size_t>(n - 2)];
        return waypoints[static_cast<size_t>(i)];
    };
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(segments) * static_cast<size_t>(steps) + 1);
    for (int s = 0; s < segments; ++s) {
        // Stops short of t = 1, which is the next segment's t = 0, so joints aren't doubled. Three
        // open waypoints at resolution 4 give 2 * 4 + 1 = 9 points.
        for (int j = 0; j < steps; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(steps);
            points.push_back(Point(at(s - 1), at(s), at(s + 1), at(s + 2), t));
        }
    }
    points.push_back(at(segments));
    return points;
}

}  // namespace engine
