#pragma once

#include "engine/ui/CanvasGroup.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"

namespace Travion {

// A cover that fades in and out by its canvas group. A hide asked for during the fade-in follows the
// fade-in; the show's callback then runs when the fade-in ends and the next one when the fade-out ends.
class FadeLoading final : public BaseLoadingTypeController {
public:
    float defaultFadeTime = 0.3f;  // seconds of each fade unless set

    bool isShowing() const { return m_IsShowing; }
    bool isHiding() const { return m_IsHiding; }

    void OnShow() override;
    void OnHide() override;
    BaseLoadingTypeController* OnCompleted(Callback onCompleted) override;
    BaseLoadingTypeController* SetTime(float seconds) override;

    void LateUpdate() override;

private:
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;  // faded
    bool m_FetchedGroup = false;                     // the group was fetched
    bool m_IsShowing = false;                        // fading in
    bool m_IsHiding = false;                         // fading out (after the fade-in)
    float m_TimeExecuteHide = 0;                     // fade-out duration
    bool m_IsCacheShowCallback = false;              // the show's callback is chained with the hide's
};

}  // namespace Travion
