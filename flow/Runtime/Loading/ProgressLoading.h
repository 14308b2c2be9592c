#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"

namespace Travion {

// A progress-bar screen: the bar eases toward the target on real time, and once full the screen fades
// out on scaled time and runs its callback.
class ProgressLoading final : public BaseLoadingTypeController {
public:
    engine::Ref<engine::Slider> progressSlider;  // the bar
    float hideSpeed = 0.15f;                     // fade-out duration in seconds

    float currentProgress() const { return m_CurrentProgress; }
    float targetProgress() const { return m_TargetProgress; }
    bool isShowing() const { return m_IsShowing; }
    // The target, 0 to 1.
    void UpdateProgress(float value) { m_TargetProgress = value; }

    void OnShow() override;
    void OnHide() override;
    void LateUpdate() override;

private:
    void SetBar(float value);

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;  // faded out
    float m_CurrentProgress = 0;                     // shown
    float m_TargetProgress = 0;                      // aimed at
    float m_LastTime = 0;                            // real time of the last step; -1 to finish at once
    bool m_IsShowing = false;                        // filling
};

}  // namespace Travion
