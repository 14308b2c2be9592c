#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace core {

class BaseAttachMotion;

// Where a member of an attach motion is at a path parameter. A shared asset: its state is shared by
// every motion that uses it, and the latest OnPlay wins.
class BaseAttachPosition : public engine::DataAsset {
public:
    // Called by every Play of a motion that uses this source.
    virtual void OnPlay(BaseAttachMotion& motion) = 0;
    virtual engine::Vector3 GetPosition(int index, const std::vector<engine::Vector2>& road, float t,
                                        engine::Vector3 origin, engine::Vector3 direction,
                                        engine::Vector3 perpendicular, int roadLength) const = 0;

    // The cubic Bezier point of four points at clamp01(t).
    static engine::Vector3 HandleBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                        engine::Vector3 p3, float t);

protected:
    // The path's frame at Play.
    struct Frame {
        engine::Vector3 origin;
        engine::Vector3 direction;
        engine::Vector3 perpendicular;
    };
    // One cubic segment of the path in world space.
    struct Segment {
        engine::Vector3 points[4];
        engine::Vector3 At(float u) const {
            return HandleBezier(points[0], points[1], points[2], points[3], u);
        }
    };
    // The path point at t, with its segment and local parameter.
    struct PathPoint {
        engine::Vector3 position;
        Segment segment;
        float u = 0.0f;
    };

    static PathPoint PathAt(const std::vector<engine::Vector2>& road, float t, const Frame& frame,
                            int roadLength);
    // The path point pushed sideways, to the left of the path, by |direction| * curve(t) * factor.
    static engine::Vector3 PushedSideways(const std::vector<engine::Vector2>& road, float t,
                                          const Frame& frame, int roadLength,
                                          const engine::AnimationCurve& lengthCurve, float sampleRate,
                                          float factor);
};

// The plain path.
class AttachStaticPosition : public BaseAttachPosition {
public:
    void OnPlay(BaseAttachMotion&) override {}
    engine::Vector3 GetPosition(int index, const std::vector<engine::Vector2>& road, float t,
                                engine::Vector3 origin, engine::Vector3 direction,
                                engine::Vector3 perpendicular, int roadLength) const override;
};

// The path pushed sideways by one random factor drawn at every Play.
class AttachRandomPosition : public BaseAttachPosition {
public:
    void OnPlay(BaseAttachMotion& motion) override;
    engine::Vector3 GetPosition(int index, const std::vector<engine::Vector2>& road, float t,
                                engine::Vector3 origin, engine::Vector3 direction,
                                engine::Vector3 perpendicular, int roadLength) const override;

    engine::AnimationCurve lengthRandomCurve{{{0.0f, 0.0f}, {1.0f, 0.0f}}};  // push over the flight
    float m_SampleRate = 0.005f;  // parameter step to the second point of the tangent
    float randomValue = 0.0f;     // factor of the push, in [-1, 1]
};

// The path pushed sideways by one random factor per member of a multi motion.
class AttachMultiRandomPosition : public BaseAttachPosition {
public:
    void OnPlay(BaseAttachMotion& motion) override;
    engine::Vector3 GetPosition(int index, const std::vector<engine::Vector2>& road, float t,
                                engine::Vector3 origin, engine::Vector3 direction,
                                engine::Vector3 perpendicular, int roadLength) const override;

    engine::AnimationCurve lengthRandomCurve{{{0.0f, 0.0f}, {1.0f, 0.0f}}};  // push over the flight
    float m_SampleRate = 0.005f;     // parameter step to the second point of the tangent
    std::vector<float> randomValue;  // factor of each member's push, in [-1, 1]
};

}  // namespace core
