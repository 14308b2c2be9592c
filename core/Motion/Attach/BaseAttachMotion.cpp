/*
 * Runs the state shared by attach flights: Play fixes the path's frame and then calls the derived
 * class's OnPlay, while Advance and PositionAt give derived classes the progress and the
 * positions.
 */
#include "core/Motion/Attach/BaseAttachMotion.h"

#include <limits>

#include "core/Motion/Attach/BaseAttachPosition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace core {

void BaseAttachMotion::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void BaseAttachMotion::OnDisable() {
    m_IsPlaying = false;
    m_Progress = 0.0f;
}

void BaseAttachMotion::Play() {
    m_IsPlaying = true;
    m_Progress = 0.0f;
    m_Origin = transform()->position();
    const engine::Transform* end = target.Get();
    // Without a target the direction is zero, which puts every control point on the origin.
    m_Direction = end ? end->position() - m_Origin : engine::Vector3();
    // A direction of (3, 1) gives (-1, 3); z is dropped, so the turn happens in the xy plane.
    m_Perpendicular = engine::Vector3(-m_Direction.y, m_Direction.x, 0.0f);
    m_RoadLength = static_cast<int>(road.size());
    // Only logged: the flight still starts, and PositionAt answers with the origin.
    if (!attachPosition) engine::Debug::LogError("Attach motion has no position source", this);
    OnPlay();
    OnStart.Raise();
}

void BaseAttachMotion::Stop() {
    m_IsPlaying = false;
    m_Progress = 0.0f;
}

void BaseAttachMotion::Completed() {
    // Cleared before the event, so a listener may call Play again; hiding the object afterwards
    // would stop that new flight through OnDisable.
    m_IsPlaying = false;
    OnCompleted.Raise();
    if (m_DisableOnCompleted) gameObject()->SetActive(false);
}

void BaseAttachMotion::Advance() {
    const float frame =
        m_UpdateMode == UpdateMode::Unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // A flight without length ends in its first frame.
    m_Progress += m_Duration > 0.0f ? frame / m_Duration : std::numeric_limits<float>::infinity();
}

engine::Vector3 BaseAttachMotion::PositionAt(int index, float t) const {
    const BaseAttachPosition* source = attachPosition.Get();
    if (!source) return m_Origin;
    return source->GetPosition(index, road, m_MovingEase.Evaluate(t), m_Origin, m_Direction, m_Perpendicular,
                               m_RoadLength);
}

}  // namespace core
