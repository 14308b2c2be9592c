#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "flow/Runtime/Internal/ElementType.h"
#include "race/GameMode/GamePlayMode.h"

namespace core {
class UIButton;
}  // namespace core

namespace engine {
class CanvasGroup;
class LocalizeStringEvent;
class Transform;
}  // namespace engine

namespace state {
class BoostNitroGamePlayData;
class GamePlayDataSO;
class GameRemoteDataSO;
class StreetRacingDataSO;
}  // namespace state

namespace race {

class GamePlayManager;
class GamePlayModeManagerSO;

// The challenge chooser: one card per challenge mode with its state and countdown. Choosing a mode, or
// going back to the level races, switches the mode and rebuilds the level behind the fade overlay.
class PopupChallengeManager : public Travion::TravionUICanvasWithAnimation {
public:
    static constexpr const char* kPlayAgainPlacement = "street_racing_play_again";
    static constexpr int kLoadingScreen = 2;
    static constexpr int32_t kHeatMarks = 2;
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.15f;
    static constexpr float kTickSeconds = 1.0f;

    // The nitro cool-down's ticks left read as a time of day: "hh:mm:ss" when its hour is above 0, else
    // "mm:ss".
    static std::string NitroCountdownText(int64_t ticks);
    // The time left until street racing opens: "mm:ss" under an hour, else "h:mm:ss" of whole hours.
    static std::string StreetCountdownText(engine::TimeSpan left);

    void OnActiveWithData(const std::any& data) override;

    // ------------------------------------------------------------------ bound in the template
    void OnClick_PlayNitroChallenge();
    void OnClick_PlayStreetRacing();
    // A second street race today for a rewarded advert.
    void OnClick_PlayAgainButton();
    void OnClick_BackHome();

    // Switches to the mode behind the fade overlay; the current mode only closes the popup.
    void ClickChallenge(GamePlayMode mode);
    // The text reads "next_challenge_unlock" with the level in "content".
    static void SetUnlockContent(engine::LocalizeStringEvent* text, int32_t levelUnlock);

    // ------------------------------------------------------------------ set in the template
    state::GamePlayDataSO* _gamePlayData = nullptr;          // player level and nitro record
    state::GameRemoteDataSO* _gameRemoteData = nullptr;      // the unlock levels
    GamePlayModeManagerSO* _modeManager = nullptr;
    state::StreetRacingDataSO* _streetRacingData = nullptr;  // the street record
    engine::Ref<engine::CanvasGroup> m_SafeViewCanvas;       // faded on show and hide
    engine::Ref<engine::LocalizeStringEvent> m_CurrentNitroRank;  // the tournament's title
    engine::Ref<engine::Transform> m_CurrentStep;            // children 0 and 1 mark won heats
    engine::Ref<engine::LocalizeStringEvent> m_NitroContent;  // lock reason or countdown in "content"
    engine::Ref<core::UIButton> m_ButtonRaceNow;
    engine::Ref<engine::LocalizeStringEvent> _streetRacingContent;  // city, lock reason or countdown
    engine::Ref<core::UIButton> _btnStreetRacing;
    engine::Ref<core::UIButton> playAgainButton;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void SetUpNitroCard();
    void SetUpStreetCard();
    bool IsNitroOpen() const;
    int32_t PlayerLevel() const;
    state::BoostNitroGamePlayData* Nitro() const;
    // The screen of the current challenge mode, released once the level is rebuilt.
    const Travion::ElementType* CurrentChallengeScreen() const;
    // Ticks once a second: the time left into "content", then the completion a second after it ran out.
    engine::Routine IEUpdateNotificationContent(engine::Ref<engine::LocalizeStringEvent> text,
                                                std::function<int64_t()> ticksLeft, std::function<void()> onCompleted);
    engine::Routine IEUpdateNotificationContent(engine::Ref<engine::LocalizeStringEvent> text,
                                                std::function<engine::TimeSpan()> timeLeft,
                                                std::function<void()> onCompleted);

    engine::Ref<GamePlayManager> _manager;  // the payload
    engine::Coroutine m_NitroCountdown;     // the running countdowns, one per card
    engine::Coroutine m_StreetCountdown;
};

}  // namespace race
