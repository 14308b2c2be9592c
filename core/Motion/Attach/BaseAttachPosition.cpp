/*
 * Turns eased progress into a world position on a chain of cubic Bezier segments. PathAt finds the
 * segment and the place within it; PushedSideways shifts that point along the path's normal. The
 * static source uses the first alone, the random ones the second, with factors drawn in OnPlay,
 * which must therefore run before positions are asked for. The factors live in the source object,
 * so motions sharing one source share them too.
 */
#include "core/Motion/Attach/BaseAttachPosition.h"

#include <algorithm>
#include <cmath>

#include "core/Motion/Attach/MultiAttachMotion.h"
#include "engine/log/Debug.h"
#include "engine/math/Bezier.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace core {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {
// A shorter tangent counts as having no direction, which keeps the division by its length away
// from zero.
constexpr float kMinTangent = 0.00001f;
}  // namespace

Vector3 BaseAttachPosition::HandleBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The clamp makes a parameter outside 0 to 1 give an end point instead of extending the curve.
    return engine::Bezier::CubicPoint(p0, p1, p2, p3, Mathf::Clamp01(t));
}

BaseAttachPosition::PathPoint BaseAttachPosition::PathAt(const std::vector<Vector2>& road, float t,
                                                         const Frame& frame, int roadLength) {
    PathPoint point;
    const float tc = Mathf::Clamp01(t);
    // Whole segments only, so every index stays inside the road even when its count is not 3k + 1.
    const int usable = std::min(roadLength, static_cast<int>(road.size()));
    // Neighbouring segments share an end point: 4 points make one segment and 7 make two; 9 also
    // make two, with the last two points unused.
    const int m = usable >= 4 ? (usable - 1) / 3 : 0;
    if (m == 0) {
        point.position = frame.origin;
        // All four points collapse onto the origin, so a caller sampling the segment gets a valid
        // point but no direction.
        for (Vector3& p : point.segment.points) p = frame.origin;
        return point;
    }
    int v = static_cast<int>(std::floor(tc * static_cast<float>(m)));
    // At t = 1 the floor gives m, one past the last segment; stepping back lets the path end at u
    // = 1 of that segment.
    if (v >= m) v = m - 1;
    // With two segments, t = 0.75 falls in segment 1 at u = (0.75 - 0.5) * 2 = 0.5.
    point.u = Mathf::Clamp01(tc - static_cast<float>(v) / static_cast<float>(m)) * static_cast<float>(m);
    for (int k = 0; k < 4; ++k) {
        // Segment 1 reads points 3 to 6, beginning at the point where segment 0 ends.
        const Vector2 local = road[static_cast<size_t>(3 * v + k)];
        point.segment.points[k] = frame.origin + frame.perpendicular * local.x + frame.direction * local.y;
    }
    point.position = point.segment.At(point.u);
    return point;
}

Vector3 BaseAttachPosition::PushedSideways(const std::vector<Vector2>& road, float t, const Frame& frame,
                                           int roadLength, const engine::AnimationCurve& lengthCurve,
                                           float sampleRate, float factor) {
    const PathPoint point = PathAt(road, t, frame, roadLength);
    Vector3 tangent;
    if (point.u + sampleRate >= 1.0f) {
        tangent = point.segment.At(point.u + sampleRate) - point.position;
    } else {
        tangent = point.position - point.segment.At(point.u - sampleRate);
    }
    const float length = std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
    // The tangent turned a quarter to the left: (0, 1) gives (-1, 0). A zero normal leaves the
    // point on the path.
    const Vector2 normal = length > kMinTangent ? Vector2(-tangent.y, tangent.x) / length : Vector2();
    // The push grows with the distance between origin and target: distance 10, curve value 0.2 and
    // factor -0.5 give -1, one unit against the normal.
    const float push = frame.direction.magnitude() * lengthCurve.Evaluate(Mathf::Clamp01(t)) * factor;
    return point.position + Vector3(normal.x * push, normal.y * push, 0.0f);
}

Vector3 AttachStaticPosition::GetPosition(int, const std::vector<Vector2>& road, float t, Vector3 origin,
                                          Vector3 direction, Vector3 perpendicular, int roadLength) const {
    return PathAt(road, t, {origin, direction, perpendicular}, roadLength).position;
}

void AttachRandomPosition::OnPlay(BaseAttachMotion&) {
    // One draw per play, shared by all members with a non-negative index.
    randomValue = engine::Random::Range(-1.0f, 1.0f);
}

Vector3 AttachRandomPosition::GetPosition(int index, const std::vector<Vector2>& road, float t,
                                          Vector3 origin, Vector3 direction, Vector3 perpendicular,
                                          int roadLength) const {
    // A negative index asks for the path without the random push.
    const float factor = index < 0 ? 0.0f : randomValue;
    return PushedSideways(road, t, {origin, direction, perpendicular}, roadLength, lengthRandomCurve,
                          m_SampleRate, factor);
}

void AttachMultiRandomPosition::OnPlay(BaseAttachMotion& motion) {
    const auto* multi = dynamic_cast<const MultiAttachMotion*>(&motion);
    if (!multi) {
        engine::Debug::LogError("AttachMultiRandomPosition needs a multi attach motion", &motion);
        return;
    }
    // The list grows to the member count but never shrinks; the loop below redraws every entry,
    // surplus ones included.
    if (randomValue.size() < multi->member.size()) randomValue.assign(multi->member.size(), 0.0f);
    for (float& value : randomValue) value = engine::Random::Range(-1.0f, 1.0f);
}

Vector3 AttachMultiRandomPosition::GetPosition(int index, const std::vector<Vector2>& road, float t,
                                               Vector3 origin, Vector3 direction, Vector3 perpendicular,
                                               int roadLength) const {
    const bool known = index >= 0 && static_cast<size_t>(index) < randomValue.size();
    // An index without a drawn factor follows the plain path.
    const float factor = known ? randomValue[static_cast<size_t>(index)] : 0.0f;
    return PushedSideways(road, t, {origin, direction, perpendicular}, roadLength, lengthRandomCurve,
                          m_SampleRate, factor);
}

}  // namespace core
