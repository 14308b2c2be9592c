#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "race/Player/PlayerCarController.h"
#include "race/UI/RectInOutSizeDeltaAnimation.h"

namespace race {

// The key hint over the frozen race: a circle grows in around the key, the hint text appears above it,
// and a tap resumes the race while the circle shrinks out, after which the overlay releases itself.
class UICollectKeySlowMotion : public engine::Component {
public:
    static constexpr float kHintLift = 200.0f;  // the hint box stands this far above the circle
    static constexpr float kTapDelay = 2.0f;    // real seconds from the hint to the tap control

    // Remembers the car and grows the circle in at the viewport point (x, y) of a w × h rectangle.
    void ShowSlowMotion(float x, float y, float w, float h, PlayerCarController* car);
    // The end of the circle's grow-in: the hint above the circle, the tap control 2 real seconds later.
    void OnShowCompleted();
    // The tap: the circle shrinks out and the race resumes.
    void ResumeGame();
    // The end of the shrink-out: the overlay is released.
    void Release();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::RectTransform> m_CircleTransform;        // the focus circle
    engine::Ref<RectInOutSizeDeltaAnimation> m_CircleAnimation;  // its grow-in and shrink-out
    engine::Ref<engine::RectTransform> m_TutorialRect;           // the hint text box
    engine::Ref<engine::GameObject> m_TapToContinue;             // the tap control

    // ------------------------------------------------------------------ state
    engine::Ref<PlayerCarController> m_PlayerCar;  // the frozen race's car

private:
    engine::Routine IEShowTapToContinue();
};

}  // namespace race
