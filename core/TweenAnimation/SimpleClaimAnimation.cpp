/*
 * Hides the claim panel on creation and clears the shown flag, which is plain state for callers;
 * Execute still returns a sequence, so callers can treat it alike.
 */
#include "core/TweenAnimation/SimpleClaimAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace core {

void SimpleClaimAnimation::Awake() {
    if (engine::RectTransform* panel = m_Panel.Get()) panel->gameObject()->SetActive(false);
    m_TweenId = GetInstanceID();
    m_IsShow = false;
}

void SimpleClaimAnimation::OnDisable() {
    engine::Tweens::Kill(m_TweenId);
}

engine::Tween SimpleClaimAnimation::Execute() {
    return engine::Tweens::NewSequence();
}

}  // namespace core
