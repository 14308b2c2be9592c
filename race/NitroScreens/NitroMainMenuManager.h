#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"

namespace core {
class FloatEventChannelSO;
class SmoothFeedbacks;
}  // namespace core

namespace engine {
class CanvasGroup;
class Image;
class LocalizeStringEvent;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace state {
class BoostNitroGamePlayData;
class GamePlayDataSO;
class GameRemoteDataSO;
}  // namespace state

namespace race {

class BackgroundMusicControl;
class GamePlayManager;
class GamePlayModeManagerSO;
class PlayerCarController;

// The nitro challenge screen: the pre-race panel of the tournament and, once the race starts, its HUD
// with the place, the nitro gauge, the close-car marker and the lap text of the final heat.
class NitroMainMenuManager : public Travion::TravionUICanvasWithAnimation {
public:
    static constexpr float kFadeTime = 0.15f;        // the panel's fade in and out
    static constexpr float kGaugeTweenTime = 0.2f;   // a rising gauge's animation
    static constexpr float kGaugeHeight = 396.0f;    // the gauge tip's marker at a full gauge
    static constexpr float kWarningEasing = 0.35f;   // share of the gap the marker closes per value
    static constexpr float kWarningHeight = 0.185f;  // the marker's anchor height while it follows
    static constexpr float kWarningHiddenX = 2.0f;   // the marker's anchor off screen
    static constexpr float kWarningHiddenY = 0.25f;
    static constexpr float kHideFadeTime = 0.1f;     // the panel's fade when left before the race
    static constexpr float kProgressWidth = 470.0f;  // a marker's x at the finish
    static constexpr float kMaxSpeedBar = 304.0f;    // km/h of a full speed bar
    static constexpr int32_t kHeatMarks = 2;

    // The rank's digits, "<size=70%>" and its suffix; ranks outside 1 to 8 take the nearest one's suffix.
    static std::string RankText(int32_t rank);

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    // Opens the chooser, unless the race runs.
    void OnKeyBack() override;
    void OnReFocus() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The play button: starts the race once the cars are placed, unless a needed connection is missing.
    void OnPlayGame();
    // The player gives up this try: a living car under control dies without exploding and respawns.
    void OnClick_Replay();
    // Opens the challenge chooser.
    void OnClick_Challenge();
    // The player's race progress, 0 to 1: markers, speed, progress fill and place.
    void OnProgressUpdate(float progress);
    // The gauge channel: a rise animates, a fall jumps.
    void OnNitroChange(float value);
    // The nearest car's viewport x, or a value outside 0..1 when no car is close.
    void OnWarningChange(float value);
    void SetRank(int32_t rank);

    bool IsRacing() const { return m_IsRacing; }

    // ------------------------------------------------------------------ set in the editor
    GamePlayModeManagerSO* gameMode = nullptr;             // the current mode
    BackgroundMusicControl* m_AudioControl = nullptr;      // the mode's music
    engine::Ref<state::GamePlayDataSO> m_GamePlayData;     // the tournament record
    engine::Ref<state::GameRemoteDataSO> _remoteData;      // whether the race needs the internet
    engine::Ref<engine::CanvasGroup> m_CurrentChallenge;   // the pre-race panel
    engine::Ref<engine::LocalizeStringEvent> m_CurrentNitroRank;  // the tournament's title
    engine::Ref<engine::Transform> m_CurrentStep;          // children 0 and 1 mark won heats
    engine::Ref<engine::GameObject> m_Shield;              // blocks the panel until it has shown
    engine::Ref<engine::Sprite> _noInternetSprite;         // the no-internet popup's picture
    engine::Ref<engine::GameObject> m_UIGamePlay;          // the HUD
    engine::Ref<core::SmoothFeedbacks> m_PlayAnimation;    // the HUD's entry; the race starts after it
    engine::Ref<core::SmoothFeedbacks> m_HideAnimation;    // the HUD's exit
    engine::Ref<engine::Transform> m_Progress;             // the progress bar's root
    engine::Ref<engine::RectTransform> m_PlayerProgress;   // the player's marker on the bar
    std::vector<engine::Ref<engine::RectTransform>> m_AIProgress;  // the computer cars' markers
    engine::Ref<engine::Image> m_ImageProgress;            // race progress fill
    engine::Ref<engine::Text> m_TextRank;                  // place
    engine::Ref<engine::Text> textSpeed;                   // speed digits
    engine::Ref<engine::Text> textUnits;                   // speed unit label
    engine::Ref<engine::Image> m_SpeedProgress;            // speed bar
    engine::Ref<engine::GameObject> m_LapHandle;           // the lap text, shown in the final heat
    engine::Ref<engine::RectTransform> m_Warning;          // the close-car marker, moved by its anchors
    core::FloatEventChannelSO* m_WarningChannel = nullptr;
    core::FloatEventChannelSO* m_NitroChallengeChange_Channel = nullptr;  // the gauge, 0 to 1
    engine::Ref<engine::Image> m_NitroProgress;            // gauge fill
    engine::Ref<engine::RectTransform> m_ProgressEffect;   // marker at the gauge tip
    engine::Ref<engine::GameObject> m_FullEffect;          // full-gauge effect

protected:
    void OnShow() override;
    void OnHide() override;

private:
    state::BoostNitroGamePlayData* Tournament() const;
    void ShowTournament();
    void OnPanelShown();
    void SubscribeProgress(bool subscribe);
    void OnPanelGone();
    void ShowProgressEffect(bool shown);
    void SetGauge(float fill);

    engine::Ref<GamePlayManager> m_Manager;
    engine::Ref<PlayerCarController> m_PlayerCar;
    bool m_IsRacing = false;
    float m_CurrentProgress = 0.0f;
    int32_t m_CurrentActiveCar = 0;  // cars of the heat
    int32_t m_CurrentRank = -1;
};

}  // namespace race
