#pragma once

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "race/NitroScreens/PopupLoseNitroData.h"

namespace core {
class TapToContinueAnimation;
}  // namespace core

namespace engine {
class CanvasGroup;
class LocalizeStringEvent;
}  // namespace engine

namespace state {
class BoostNitroGamePlayData;
class GamePlayDataSO;
class GameRemoteDataSO;
}  // namespace state

namespace race {

class GamePlayManager;
class GamePlayModeManagerSO;

// The nitro tournament's lose popup: one continue per tournament for a rewarded advert, or giving up. In
// race it follows a first-heat knock-out; out of race the home screen offers an interrupted first heat.
class PopupLoseNitroManager : public Travion::TravionUICanvasWithAnimation {
public:
    using Data = PopupLoseNitroData;

    static constexpr const char* kPlacement = "save_nitro_challenge";
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kTapDelay = 2.0f;  // scaled seconds before the give-up tap is taken

    // The rank text of the last heat result, sent with the retry.
    static std::string& Rank();

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnKeyBack() override {}
    void OnDestroy() override;

    // ------------------------------------------------------------------ bound in the template
    // Continue the tournament after a rewarded advert; a refused advert leaves the popup open.
    void AdsPlayOn();
    // Give up.
    void ClearLevel();

    bool IsOutGame() const { return m_IsOutGame; }

    // ------------------------------------------------------------------ set in the template
    GamePlayModeManagerSO* _modeManager = nullptr;
    state::GamePlayDataSO* m_GamePlayData = nullptr;
    state::GameRemoteDataSO* m_GameRemoteData = nullptr;  // the tournament's unlock level
    engine::Ref<engine::LocalizeStringEvent> m_LoseProgressTitle;  // the tournament's title
    engine::Ref<engine::LocalizeStringEvent> m_LoseContentTitle;   // names the title in "name"
    engine::Ref<engine::LocalizeStringEvent> m_LoseContentTitle2;
    engine::Ref<core::TapToContinueAnimation> m_StartFirstRace;     // the give-up tap
    engine::Ref<engine::CanvasGroup> m_ViewGroup;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    state::BoostNitroGamePlayData* Tournament() const;
    void OnRewarded();
    void Release();

    Data m_Data;
    engine::Ref<GamePlayManager> m_Manager;  // the payload's director
    bool m_IsOutGame = false;  // opened by the home screen
    bool m_Continued = false;  // a reward was taken in this opening
};

}  // namespace race
