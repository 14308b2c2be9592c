#pragma once

#include <any>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "state/Finance/FinanceType.h"

namespace core {
class LocalizedTextComponent;
class SmoothFeedbacks;
}  // namespace core

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace state {
class FinanceDataSO;
class GameRemoteDataSO;
class StreetRacingDataSO;
}  // namespace state

namespace race {

class BackgroundMusicControl;
class GamePlayManager;
class GamePlayModeManagerSO;
class PlayerCarController;
class StreetMiniMap;

// The street racing screen: the pre-race panel of the day's street and, once the race starts, its HUD
// with speed, road progress, the shields with their advert refill and the mini map.
class MainMenuStreetRacingUIHandle : public Travion::TravionUICanvasWithAnimation {
public:
    struct SendData {
        GamePlayManager* manager = nullptr;
        bool isReplay = false;  // the race repeats today's level
    };

    static constexpr float kFadeTime = 0.15f;      // the panel's fade in and out of the race
    static constexpr float kHideFadeTime = 0.1f;   // its fade when the screen goes before a race
    static constexpr int32_t kShieldRefill = 3;    // shields an advert gives
    static constexpr const char* kShieldPlacement = "gameplay_shield_street_racing";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnKeyBack() override;
    void OnReFocus() override;

    // The play button: starts the race once the car is placed, unless a needed connection is missing.
    void OnPlayGame();
    // A shield from the wallet, or three by an advert at an empty balance.
    void OnClick_Shield();
    // The player gives up this try: a living car under control respawns at its checkpoint.
    void OnClick_Replay();
    // To the challenge chooser; a replay asks first.
    void OnClick_Challenge();
    // The race progress: speed, its bar and the road progress.
    void OnProgressUpdate(float progress);
    void OnUpdateDisplayFinance(state::FinanceType type, int32_t value);

    bool IsRacing() const { return isRacing; }
    const SendData& Data() const { return sendData; }

    // ------------------------------------------------------------------ set in the editor
    engine::Ref<state::GameRemoteDataSO> _remoteData;  // whether the race needs the internet
    engine::Ref<state::StreetRacingDataSO> _streetRacingData;
    engine::Ref<GamePlayModeManagerSO> gameMode;
    BackgroundMusicControl* _audioControl = nullptr;
    engine::Ref<state::FinanceDataSO> financeData;
    engine::Ref<engine::CanvasGroup> _currentChallenge;  // the pre-race panel
    engine::Ref<core::LocalizedTextComponent> titleChallengeText;
    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::GameObject> _shield;  // blocks the panel from its show until the race starts
    engine::Ref<engine::Sprite> _noInternetSprite;
    engine::Ref<engine::GameObject> _UIGamePlay;  // the HUD
    engine::Ref<core::SmoothFeedbacks> _playAnimation;
    engine::Ref<core::SmoothFeedbacks> _hideAnimation;
    engine::Ref<engine::Transform> _progress;
    engine::Ref<engine::Text> _textSpeed;
    engine::Ref<engine::Image> speedProgress;
    engine::Ref<engine::Image> _roadProgress;
    engine::Ref<engine::Text> unitsText;
    engine::Ref<engine::GameObject> nitroShieldView;
    engine::Ref<engine::GameObject> shieldButton;
    engine::Ref<engine::GameObject> shieldAdsButton;
    engine::Ref<engine::Text> shieldText;
    engine::Ref<StreetMiniMap> _miniMap;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void SetUpShield();
    void ShowShieldBalance(int32_t balance);
    void OnPanelGone();
    void SubscribeProgress(bool subscribe);
    void OpenChallenge();
    // Resumes the race once a refill advert has gone, rewarded or not.
    engine::Routine IEResumeAfterAdvert();

    bool isRacing = false;
    engine::Ref<PlayerCarController> playerCar;
    SendData sendData;
    engine::Ref<GamePlayManager> manager;  // the payload's director, watched
};

}  // namespace race
