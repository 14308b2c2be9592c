/*
 * Turns time-scale events into the overlay's opacity and switches its object on or off when the
 * opacity leaves or reaches zero. Initialization has to run first, since it finds the canvas group
 * and subscribes.
 */
#include "race/Pause/PauseCanvasController.h"

#include "core/EventChannels/Channels.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "flow/Runtime/Components/FlowUICamera.h"

namespace race {

void PauseCanvasController::Initialization() {
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->SetWorldCamera(Travion::FlowUICamera::instance());
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->MatchWidthOrHeightToScreen();
    _isActive = gameObject()->activeSelf();
    if (!_timeScaleChange_Channel) return;
    // Removing first keeps a single subscription when Initialization runs again.
    _timeScaleChange_Channel->OnEventRaised.Remove(this, &PauseCanvasController::OnTimeScaleChange);
    _timeScaleChange_Channel->OnEventRaised.Add(this, &PauseCanvasController::OnTimeScaleChange);
}

void PauseCanvasController::OnTimeScaleChange(float timeScale) {
    const float alpha = engine::Mathf::Clamp01(1.0f - timeScale);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
    // The exact comparison works because clamping gives exactly 0 for a scale of 1 or more; a
    // scale of 0.3 gives 0.7. The subscription outlasts deactivation, which lets the hidden
    // overlay reappear.
    if (_isActive && alpha == 0.0f) {
        gameObject()->SetActive(false);
        _isActive = false;
    } else if (!_isActive && alpha != 0.0f) {
        gameObject()->SetActive(true);
        _isActive = true;
    }
}

void PauseCanvasController::OnDestroy() {
    if (_timeScaleChange_Channel)
        _timeScaleChange_Channel->OnEventRaised.Remove(this, &PauseCanvasController::OnTimeScaleChange);
}

}  // namespace race
