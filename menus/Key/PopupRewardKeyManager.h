#pragma once

#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace state {
class GamePlayDataSO;
}

namespace race {
class GamePlayManager;
}

namespace menus {

// A small popup that gives one key: the first key of the player's life is free, every later one costs a
// rewarded advert. A plain component driven by its activation and close calls; closing continues the
// end-of-race chain of the director it was activated with.
class PopupRewardKeyManager : public engine::Component {
public:
    static constexpr float kTapDelay = 2.0f;  // scaled seconds from the activation to the way out

    // Shows the popup for the director: the free button until the free key is taken, the advert one after.
    void OnActive(race::GamePlayManager* data);
    // Hides the popup and continues the director's chain.
    void OnClosed();
    void OnDisable() override;

    // ------------------------------------------------------------------ bound in the template
    void OnClickFreeKey();
    void OnClickRewardKey();

    // ------------------------------------------------------------------ set in the template
    state::GamePlayDataSO* m_GamePlayData = nullptr;  // the free-key flag and the key count
    engine::Ref<engine::GameObject> m_FreeButton;
    engine::Ref<engine::GameObject> m_AdsButton;
    engine::Ref<core::TapToContinueAnimation> m_TapToContinue;
    engine::Ref<race::GamePlayManager> m_Manager;  // the activation's director

private:
    // One more key, up to the most a saved count holds.
    void OnReward();
};

}  // namespace menus
