/*
 * Moves one member along the path: OnPlay prepares the position source and Update places the
 * member at the current progress.
 */
#include "core/Motion/Attach/SingleAttachMotion.h"

#include "core/Motion/Attach/BaseAttachAnimation.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "engine/core/Transform.h"

namespace core {

void SingleAttachMotion::OnPlay() {
    m_HasAnimation = static_cast<bool>(attachAnimation);
    if (BaseAttachPosition* source = attachPosition.Get()) source->OnPlay(*this);
}

void SingleAttachMotion::Update() {
    if (!m_IsPlaying) return;
    Advance();
    // Kept aside: hiding the object on completion resets m_Progress, and the member still lands.
    float progress = m_Progress;
    // The overshoot of the last step is cut off, so the final placement is exactly at 1.
    if (progress > 1.0f) {
        progress = m_Progress = 1.0f;
        Completed();
    }
    engine::Transform* flying = member.Get();
    // A missing member skips only the placement; progress and completion have already been
    // handled.
    if (!flying) return;
    flying->SetPosition(PositionAt(0, progress));
    if (BaseAttachAnimation* animation = attachAnimation.Get(); animation && m_HasAnimation)
        animation->ProgressUpdate(*flying, progress);
}

}  // namespace core
