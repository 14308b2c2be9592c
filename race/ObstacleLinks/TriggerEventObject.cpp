/*
 * Each entry raises the event, unless m_IsOnce is set and m_PlayOne records an earlier one.
 */
#include "race/ObstacleLinks/TriggerEventObject.h"

namespace race {

void TriggerEventObject::OnTriggerEnter(engine::Collider& /*other*/) {
    if (m_IsOnce && m_PlayOne) return;
    m_Event.Raise();
    m_PlayOne = true;
}

}  // namespace race
