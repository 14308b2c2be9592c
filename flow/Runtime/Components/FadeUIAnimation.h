#pragma once

#include "engine/ui/CanvasGroup.h"
#include "flow/Runtime/Components/TravionUIAnimation.h"

namespace Travion {

// A fade by the own canvas group's alpha: in over the show, out over the hide.
class FadeUIAnimation final : public TravionUIAnimation {
public:
    bool ignoreTimeScale = false;  // run on real time
    float durationShow = 0.3f;     // seconds; 0 shows at once
    float durationHide = 0.3f;     // seconds; 0 hides at once

    engine::CanvasGroup* canvasGroup() const { return m_CanvasGroup.Get(); }

    void Awake() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    engine::Routine IEShow();
    engine::Routine IEHide();
    void SetAlpha(float alpha);
    float DeltaTime() const;

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;  // the faded group
};

}  // namespace Travion
