/*
 * Runs the finish shot: turns motion blur off, then tweens the camera from its current pose to a
 * target pose. The level is kept once found, and a missing target pose still leaves the blur off
 * and the cue played.
 */
#include "race/Triggers/FinishLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "engine/tween/Tweens.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Triggers/MotionBlurWinCue.h"

namespace race {

void FinishLine::PlayFinishCameraTransform() {
    if (!m_LevelRoadMap) m_LevelRoadMap = gameObject()->GetComponentInParent<LevelRoadMap>();
    const LevelRoadMap* level = m_LevelRoadMap.Get();
    engine::Camera* camera = level ? level->mainCamera() : nullptr;
    if (!camera) return;
    // The cue depends on the blur component: without one, a cue on the camera stays silent.
    if (auto* blur = camera->GetComponent<engine::MotionBlur>()) {
        blur->SetEnabled(false);
        if (auto* cue = camera->GetComponent<MotionBlurWinCue>()) cue->m_WinCue.PlayAudioCue();
    }
    const engine::Transform* target = camTransformation.Get();
    if (!target) return;
    engine::Transform* view = camera->transform();
    const engine::Vector3 startPosition = view->position();
    const engine::Quaternion startRotation = view->rotation();
    const engine::Vector3 targetPosition = target->position();
    const engine::Quaternion targetRotation = target->rotation();
    // Both poses are copied, so later movement of the target has no effect; the camera is held
    // through a Ref and checked on each update, because it may be gone before the shot ends.
    engine::Tweens::Float(
        0.0f, 1.0f, kShotDuration, [=, view = engine::Ref<engine::Transform>(view)](float t) {
            engine::Transform* moved = view.Get();
            if (!moved) return;
            moved->SetPositionAndRotation(
                startPosition + (targetPosition - startPosition) * engine::Mathf::Clamp01(t),
                engine::Quaternion::Slerp(startRotation, targetRotation, t));
        });
}

}  // namespace race
