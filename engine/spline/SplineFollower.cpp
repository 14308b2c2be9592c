/*
 * Advances a distance along the spline on each update and places the object there; a new spline or
 * distance goes through SetDistance, which brings the value into range before Place uses it.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void SplineFollower::SetSpline(Spline* spline) {
    m_Spline = spline;
    SetDistance(m_Distance);
}

void SplineFollower::SetDistance(float distance) {
    const Spline* s = m_Spline.Get();
    if (!s) {
        // With no spline there is no length to fit to, so the raw value is kept until SetSpline
        // runs it through here again.
        m_Distance = distance;
        return;
    }
    const float total = s->length();
    if (s->closed() && total > 0.0f) {
        // fmod keeps the sign of its first argument, hence the correction below: on a length of
        // 10, 23 becomes 3 and -3 becomes 7.
        distance = std::fmod(distance, total);
        if (distance < 0.0f) distance += total;
    } else {
        distance = std::clamp(distance, 0.0f, total);
    }
    m_Distance = distance;
    Place();
}

void SplineFollower::Place() {
    // Needs a live spline; SetDistance has checked for one before it calls this.
    const Spline* s = m_Spline.Get();
    const SplineSample sample = s->Evaluate(m_Distance);
    transform()->SetPositionAndRotation(sample.position, s->Rotation(m_Distance));
}

void SplineFollower::Update() {
    if (!m_Spline || m_FollowSpeed == 0.0f) return;
    SetDistance(m_Distance + m_FollowSpeed * Time::deltaTime());
}

}  // namespace engine
