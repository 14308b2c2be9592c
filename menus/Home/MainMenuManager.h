#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "flow/Runtime/Observer/IFlowListener.h"
#include "menus/Home/HomeSubUI.h"
#include "state/Garage/GarageActiveData.h"
#include "state/Seams/MainMenuManagerHook.h"

namespace core {
class LocalizedTextComponent;
}

namespace engine {
class SpriteAtlas;
class Text;
}  // namespace engine

namespace race {
class BackgroundMusicControl;
class GamePlayManager;
}  // namespace race

namespace state {
class EconomicEventChannelSO;
class FeatureDataSO;
class FinanceDataSO;
class GameInfoDataSO;
class GamePlayDataSO;
class GameRemoteDataSO;
class StreetRacingDataSO;
class VehicleBodyDatabase;
struct RemoteData;
}  // namespace state

namespace menus {

class MainMenuDailyReward;
class MainMenuUIUpdate;
class StarterPackMainMenuButton;

// The home screen between races: opened by the race director with itself as payload, it refreshes its
// views, runs a chain that opens at most one popup each time it is shown or on top again, and starts
// the race (after a nitro or shield suggestion on some levels) or opens the garage through its release.
class MainMenuManager : public HomeSubUI, public Travion::IFlowListener, public state::IMainMenuManager {
public:
    // A button shown from a level on.
    struct LevelActiveData {
        engine::Ref<engine::GameObject> view;  // the button
        int32_t levelUnlock = 1;               // first level it shows on
    };
    // The boost a start suggests, if any.
    enum class Suggestion { None, Nitro, Shield };

    static constexpr int32_t kActiveViewLevel = 3;     // from this level on the views stay as they are
    static constexpr int32_t kSuggestionSpan = 5;      // suggestions by level up to the shield level + 5
    static constexpr int32_t kSuggestionCycle = 6;     // then one of each every six levels
    static constexpr int32_t kCarOfferTrigger = 3;     // races counted before the car offer
    static constexpr int32_t kComebackCash = 1000;
    static constexpr int32_t kComebackNitro = 2;
    static constexpr int32_t kComebackShield = 1;
    static constexpr int kSuggestSortingOrder = 6;     // the currency bar above the suggestion popup

    // Coming refocus events that skip the popup chain (the challenge screens' seam).
    static int& ignoreReFocus();
    // The music changes on activation once this is true; the first activation leaves it.
    static bool& changeAudioWhenActive();
    // What the start button gives at a level, with the remote unlock levels and the boost stock.
    static Suggestion SuggestionFor(int32_t level, int32_t levelUnlockNitro, int32_t levelUnlockShield,
                                    int32_t nitroCount, int32_t shieldCount);

    // ------------------------------------------------------------------ flow listener
    void OnActive() override;
    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnKeyBack() override;
    void OnReFocus() override;

    void PreUpdate() override;
    void SetActiveView(bool forceUpdate) override;
    void HandleStartRace();
    void BeforeSuggest();
    void OnLoadGarageResult(engine::GameObject* garage);
    void ShowUnlockFeatureGarage(engine::Sprite* icon, const std::string& text);
    void ShowTutorial();
    // The one-time comeback reward. The attribution answers later or at once; decided tells whether
    // the reward was granted.
    void ShowComebackReward(std::function<void(bool granted)> decided);
    void CheckShowOfferCar();
    void CheckShowPopup();
    void OnAnimationShow();

    // ------------------------------------------------------------------ buttons
    void OnClick_StartGame();
    void OnClick_Garage();
    void OnClick_Setting();
    void OnClick_FreeCash();
    void OnClick_PopupShop();
    void OnClick_Challenge();
    void OnClick_PurchaseRemoveAds();
    void OnClickLuckyWheel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // ------------------------------------------------------------------ set in the scene
    state::VehicleBodyDatabase* bodyDatabase = nullptr;
    state::FeatureDataSO* featureData = nullptr;
    state::GameRemoteDataSO* gameRemoteData = nullptr;
    state::FinanceDataSO* financeData = nullptr;
    state::GamePlayDataSO* gamePlayData = nullptr;
    state::GameInfoDataSO* gameInfoData = nullptr;
    state::EconomicEventChannelSO* economicEvent = nullptr;
    state::StreetRacingDataSO* streetRacingData = nullptr;
    engine::Ref<MainMenuDailyReward> dailyReward;
    engine::Ref<StarterPackMainMenuButton> starterPackButton;
    engine::Ref<engine::GameObject> btnRemoveAds;             // shown while ads are on
    engine::Ref<engine::GameObject> btnFreeCash;              // hidden while the free-cash table is empty
    engine::Ref<core::LocalizedTextComponent> levelText;      // variable "level"
    engine::Ref<engine::Text> freeCashAmount;                 // "+" and the amount
    race::BackgroundMusicControl* backgroundMusicControl = nullptr;
    engine::Ref<engine::Canvas> m_FinanceShop;                // the currency bar
    engine::Ref<engine::RectTransform> garageRect;            // the garage button
    engine::Ref<engine::SpriteAtlas> garageAtlas;             // "icon_wheel" and "icon_paint"
    std::vector<LevelActiveData> activeData;                  // the level-gated buttons

    // ------------------------------------------------------------------ run time
    std::vector<int32_t> cash;  // the free-cash amounts of the player's segment
    state::GarageActiveData::TutorialType tutorialType = state::GarageActiveData::TutorialType::None;
    engine::Ref<MainMenuUIUpdate> updateController;
    engine::Ref<race::GamePlayManager> manager;  // the activation payload
    bool isOpenGarage = false;                   // the release opens the garage
    bool enableClickStartGame = false;           // the show animation has ended
    bool isRacing = false;                       // a start is pending; the release opens the HUD

private:
    int32_t CurrentLevel() const;
    const state::RemoteData& Remote() const;
    // The free-cash entry the button shows: the counter's, or the last for a counter past the table.
    int32_t FreeCashAmount() const;
    void RefreshFreeCash();
    void OnFreeCashRewarded();
    void OpenGarageFeature(const char* sprite, const char* text, state::GarageActiveData::TutorialType type);
    bool GrantComeback(const std::string& campaign);
};

}  // namespace menus
