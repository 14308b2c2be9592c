#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/spline/Spline.h"

namespace engine {

// Moves its object along a spline at a follow speed in metres per second of game time, facing along it.
// A closed spline is followed round and round; an open one stops at its end (or start, when backwards).
class SplineFollower : public Component {
public:
    Spline* spline() const { return m_Spline.Get(); }
    void SetSpline(Spline* spline);
    float followSpeed() const { return m_FollowSpeed; }
    // Negative speeds follow the spline backwards.
    void SetFollowSpeed(float metresPerSecond) { m_FollowSpeed = metresPerSecond; }
    float distance() const { return m_Distance; }
    // Jumps to a distance along the spline and places the object there.
    void SetDistance(float distance);

    void Update() override;

private:
    void Place();

    Ref<Spline> m_Spline;        // the followed spline
    float m_FollowSpeed = 0.0f;  // metres per second
    float m_Distance = 0.0f;     // current distance along the spline
};

}  // namespace engine
