#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "state/Finance/FinanceType.h"
#include "state/Seams/GamePlayViewHook.h"

namespace core {
class BoolEventChannelSO;
class FloatEventChannelSO;
class LocalizedTextComponent;
class MotionContainer;
class SmoothFeedbacks;
}  // namespace core

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace state {
class FinanceDataSO;
class GamePlayDataSO;
class GameRemoteDataSO;
struct RemoteData;
}  // namespace state

namespace race {

class GamePlayManager;
class PlayerCarController;

// The level race's HUD: speed with its bar, the place out of 8 (out of 2 in the knock-out), the level, the
// progress along the track, a marker for a car closing in, and the nitro and shield buttons, which spend
// the wallet's boosts or, at a zero balance, refill them through a rewarded advert while the race stands
// still. Its activation starts the race; the back key is ignored while it shows.
class GamePlayView : public Travion::TravionUICanvasWithAnimation, public state::IGamePlayView {
public:
    static constexpr const char* k_SizeText = "<size=70pt>";  // between the place and the field
    static const int32_t k_FlagAnimation;                     // the knock-out banner's state
    static constexpr int32_t kNitroRefill = 2;                // nitro an advert gives
    static constexpr int32_t kShieldRefill = 3;               // shields an advert gives
    static constexpr const char* kNitroPlacement = "gameplay_nitro";
    static constexpr const char* kShieldPlacement = "gameplay_shield";
    static constexpr float kMaxSpeedBar = 304.0f;    // km/h of a full speed bar
    static constexpr float kWarningEasing = 0.35f;   // share of the gap the marker closes per value
    static constexpr float kWarningHeight = 0.185f;  // the marker's anchor height while it follows
    static constexpr float kWarningHiddenX = 2.0f;   // the marker's anchor x off screen
    static constexpr float kWarningHiddenY = 0.25f;

    // Developer flags for the run: the whole HUD and the two boost buttons are shown.
    static bool ShowAllUI();
    static bool ShowNitroShield();
    // Runs or stops the shield reminder of the HUD created last; none before one is created.
    static std::function<void(bool)>& remindShield();

    // ------------------------------------------------------------------ the flow
    void OnActiveWithData(const std::any& data) override;
    void OnKeyBack() override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ------------------------------------------------------------------ events
    // The player's progress, 0 to 1, every fifth frame of the race.
    void OnProgressUpdate(float progress);
    void OnUpdateDisplayFinance(state::FinanceType type, int32_t value);
    void RemindNitro(bool active);
    void RemindShield(bool active);
    // The viewport x of the nearest car, or a value outside 0..1 when no car is close.
    void OnWarningChange(float value);

    // ------------------------------------------------------------------ buttons
    void OnClick_Nitro();
    void OnClick_Shield();
    // The player gives up this try: the car dies without exploding and respawns.
    void OnClick_Replay();

    // ------------------------------------------------------------------ steps
    void SetUp();
    void SetLevel(int32_t level);
    void SetRank(int32_t rank);
    void SetSpeed(int32_t kmPerHour);
    void SetProgress(float fraction);
    void SetUpNitro();
    void SetUpShield();
    void SetActiveAllUI(bool active);
    void SetActiveNitroShieldUI(bool active);
    // The developer entries: flip a flag and apply it here.
    void ToggleAllUI() override;
    void ToggleNitroShieldUI() override;

    PlayerCarController* PlayerCar() const { return playerCar.Get(); }
    GamePlayManager* Manager() const { return manager.Get(); }

    // ------------------------------------------------------------------ set in the editor
    engine::Ref<core::SmoothFeedbacks> showAnimation;     // the show motion
    engine::Ref<core::SmoothFeedbacks> hideAnimation;     // the hide motion; the release waits for it
    engine::Ref<state::GamePlayDataSO> gamePlayData;      // the current level
    engine::Ref<state::GameRemoteDataSO> gameRemoteData;  // the buttons' unlock levels
    engine::Ref<state::FinanceDataSO> financeData;        // the boost balances
    engine::Ref<engine::RectTransform> warning;           // the close-car marker, moved by its anchors
    core::FloatEventChannelSO* warningChannel = nullptr;  // the nearest car's viewport x
    engine::Ref<engine::GameObject> allView;              // the whole HUD
    engine::Ref<engine::GameObject> nitroShieldView;      // the two boost buttons
    engine::Ref<engine::Transform> progress;              // the progress bar's root
    engine::Ref<engine::Text> textSpeed;                  // speed digits
    engine::Ref<engine::Text> unitsText;                  // speed unit label
    engine::Ref<engine::Image> speedProgress;             // speed bar
    engine::Ref<core::LocalizedTextComponent> levelText;  // level number in the variable "level"
    engine::Ref<engine::Image> imageProgress;             // race progress bar
    engine::Ref<engine::Text> textRank;                   // place
    engine::Ref<engine::GameObject> nitroButton;
    engine::Ref<engine::GameObject> nitroAdsButton;  // the advert badge
    engine::Ref<engine::Text> nitroText;             // balance
    engine::Ref<engine::Text> freeNitroText;         // the badge's label
    engine::Ref<engine::GameObject> shieldButton;
    engine::Ref<engine::GameObject> shieldAdsButton;        // the advert badge
    engine::Ref<engine::Text> shieldText;                   // balance
    core::BoolEventChannelSO* remindNitro = nullptr;        // a computer car on nitro took the lead
    engine::Ref<core::MotionContainer> motionRemind_Nitro;  // the buttons' pulsing reminders
    engine::Ref<core::MotionContainer> motionRemind_Shield;
    engine::Ref<engine::Animator> flagAnimator;  // the knock-out banner

protected:
    void OnShow() override;
    void OnHide() override;

private:
    bool IsKnockOut() const;
    int32_t CurrentLevel() const;
    // The remote values, or their defaults before loading.
    const state::RemoteData& Remote() const;
    int32_t Balance(state::FinanceType type) const;
    void ShowNitroBalance(int32_t value);
    void ShowShieldBalance(int32_t value);
    // Freezes the race and asks for a rewarded advert; when none shows the race goes on at once.
    void ShowRefillAdvert(const char* placement, state::FinanceType type, int32_t amount);
    void OnRefillRewarded(state::FinanceType type, int32_t amount);
    void SubscribeProgress(bool subscribe);

    engine::Ref<GamePlayManager> manager;        // the race director, the payload
    engine::Ref<PlayerCarController> playerCar;  // the director's player car
    std::string builderRank;                     // the place text, rebuilt in place
    float currentProgress = 0.0f;                // the last race progress
    int32_t currentRank = -1;                    // the place written last, -1 before the first
};

}  // namespace race
