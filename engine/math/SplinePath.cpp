/*
 * Turns control points into a polyline with a running arc length, then answers queries on it. The
 * constructor fills m_Samples and m_Distances in step, one distance for each sample. Evaluate
 * finds the segment by distance and Project by position; both hand it to OnSegment, which builds
 * the result, and Rotation builds on Evaluate.
 */
#include "engine/math/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/CatmullRom.h"

namespace engine {

SplinePath::SplinePath(std::span<const Vector3> controlPoints, bool closed, int resolution)
    : m_Closed(closed) {
    // With fewer than two points there is no segment to sample; the queries handle zero or one
    // sample themselves.
    if (controlPoints.size() < 2) {
        m_Samples.assign(controlPoints.begin(), controlPoints.end());
        m_Distances.assign(m_Samples.size(), 0.0f);
        return;
    }
    m_Samples = CatmullRom::SamplePath(controlPoints, resolution, closed);
    m_Distances.resize(m_Samples.size());
    float total = 0.0f;
    for (size_t i = 0; i < m_Samples.size(); ++i) {
        if (i > 0) total += Vector3::Distance(m_Samples[i - 1], m_Samples[i]);
        m_Distances[i] = total;
    }
}

// Needs a sample at index + 1. The along argument is a length from the segment's start, not a
// fraction.
SplineSample SplinePath::OnSegment(int index, float along) const {
    const Vector3 from = m_Samples[index];
    const Vector3 to = m_Samples[index + 1];
    const float span = m_Distances[index + 1] - m_Distances[index];
    const Vector3 direction = (to - from).normalized();
    // Coinciding samples give a span of 0; t then stays 0 instead of dividing by it.
    const float t = span > 0.0f ? std::clamp(along / span, 0.0f, 1.0f) : 0.0f;
    return {Vector3::LerpUnclamped(from, to, t), direction, m_Distances[index] + span * t, index};
}

SplineSample SplinePath::Evaluate(float distance) const {
    if (m_Samples.empty()) return {};
    if (m_Samples.size() == 1) return {m_Samples[0], Vector3::forward(), 0.0f, 0};
    const float total = length();
    if (m_Closed && total > 0.0f) {
        // fmod keeps the sign of the distance, so on a path of length 10, -1 stays -1 and the next
        // line lifts it to 9.
        distance = std::fmod(distance, total);
        if (distance < 0.0f) distance += total;
    }
    distance = std::clamp(distance, 0.0f, total);
    // Finds the last sample at or before the distance. With distances 0, 2, 2, 5 and distance 2
    // this is index 2, which skips the zero-length segment.
    const auto upper = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance);
    int index = static_cast<int>(upper - m_Distances.begin()) - 1;
    // At the very end the search gives the last sample, which starts no segment, so the one before
    // it is used.
    index = std::clamp(index, 0, static_cast<int>(m_Samples.size()) - 2);
    return OnSegment(index, distance - m_Distances[index]);
}

SplineSample SplinePath::Project(Vector3 position) const {
    if (m_Samples.size() < 2) return Evaluate(0.0f);
    SplineSample best;
    float bestSqr = 0.0f;
    for (int i = 0; i + 1 < static_cast<int>(m_Samples.size()); ++i) {
        const Vector3 segment = m_Samples[i + 1] - m_Samples[i];
        const float sqrLength = segment.sqrMagnitude();
        const float along =
            sqrLength > 0.0f
                ? std::clamp(Vector3::Dot(position - m_Samples[i], segment) / sqrLength, 0.0f, 1.0f)
                : 0.0f;
        const SplineSample candidate = OnSegment(i, along * std::sqrt(sqrLength));
        const float sqr = (candidate.position - position).sqrMagnitude();
        // The strict comparison keeps the earlier of two equally near segments.
        if (i == 0 || sqr < bestSqr) {
            best = candidate;
            bestSqr = sqr;
        }
    }
    return best;
}

Quaternion SplinePath::Rotation(float distance) const {
    const Vector3 forward = Evaluate(distance).direction;
    Vector3 up = Vector3::ProjectOnPlane(Vector3::up(), forward).normalized();
    // A vertical tangent leaves nothing of world up after the projection, so a fixed horizontal up
    // takes over.
    if (up == Vector3::zero()) up = Vector3::back();
    return Quaternion::LookRotation(forward, up);
}

}  // namespace engine
