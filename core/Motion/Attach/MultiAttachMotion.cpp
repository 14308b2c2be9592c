/*
 * Moves the active members along one path, each starting a fixed progress after the one before.
 * OnPlay sets up the flight's flags and member visibility; Update then advances the shared
 * progress, reports completion and the first arrival, and places the members last.
 */
#include "core/Motion/Attach/MultiAttachMotion.h"

#include <algorithm>

#include "core/Motion/Attach/BaseAttachAnimation.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace core {

int MultiAttachMotion::FlyingCount() const {
    return std::clamp(activeCount, 0, static_cast<int>(member.size()));
}

void MultiAttachMotion::OnPlay() {
    m_HasAnimation = static_cast<bool>(attachAnimation);
    if (BaseAttachPosition* source = attachPosition.Get()) source->OnPlay(*this);
    for (size_t i = 0; i < member.size(); ++i) {
        if (engine::Transform* m = member[i].Get())
            m->gameObject()->SetActive(static_cast<int>(i) < activeCount);
    }
    m_FlyTarget = false;
}

void MultiAttachMotion::Update() {
    if (!m_IsPlaying) return;
    Advance();
    // Kept aside: hiding the object on completion resets m_Progress, and the members still land.
    float progress = m_Progress;
    // The progress at which the last member lands: with three members and a delay of 0.2, it
    // starts at 0.4 and lands at 1.4.
    const float end = m_DelayTime * static_cast<float>(activeCount - 1) + 1.0f;
    if (progress > end) {
        progress = m_Progress = end;
        Completed();
    }
    if (!m_FlyTarget && progress >= 1.0f) {
        m_FlyTarget = true;
        OnFlyTarget.Raise();
    }
    BaseAttachAnimation* animation = m_HasAnimation ? attachAnimation.Get() : nullptr;
    const int flying = FlyingCount();
    for (int i = 0; i < flying; ++i) {
        engine::Transform* m = member[static_cast<size_t>(i)].Get();
        if (!m) continue;
        // A member whose turn has not come clamps to 0 and waits at t = 0; one that has landed
        // clamps to 1 and stays there.
        const float t = engine::Mathf::Clamp01(progress - m_DelayTime * static_cast<float>(i));
        m->SetPosition(PositionAt(i, t));
        if (animation) animation->ProgressUpdate(*m, t);
    }
}

}  // namespace core
