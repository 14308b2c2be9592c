/*
 * Turns home-screen events into flow commands. Activation stores the race director and blocks the
 * start button until the show animation ends; that event and later refocuses feed CheckShowPopup,
 * whose order of checks is the priority of the popups. The start and garage buttons don't open the
 * next screen themselves: they set isRacing or isOpenGarage and release this element, and
 * OnRelease reads the flag to decide what to add. ignoreReFocus and tutorialType keep the popup
 * chain quiet while a feature introduction is running. Callbacks that may answer late hold an
 * engine::Ref to the screen and test it before use.
 */
#include "menus/Home/MainMenuManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "ads/InAppAdvertising/IAAController.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "core/Seams/ItemType.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/ResettableState.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/GameTutorialElement.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "flow/ElementScripts/PopupLoseNitroChallengeElement.h"
#include "flow/ElementScripts/PopupLuckyWheelElement.h"
#include "flow/ElementScripts/PopupOfferCarElement.h"
#include "flow/ElementScripts/PopupQuitGameElement.h"
#include "flow/ElementScripts/PopupRateElement.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/ElementScripts/PopupRenewKnockOutElement.h"
#include "flow/ElementScripts/PopupSettingElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/ElementScripts/PopupStoreElement.h"
#include "flow/ElementScripts/PopupSuggestElement.h"
#include "flow/ElementScripts/PopupTutorialNitroChallengeElement.h"
#include "flow/ElementScripts/PopupTutorialStreetRacingChallengeElement.h"
#include "flow/ElementScripts/PopupUnlockFeatureElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "menus/Home/HomeViewport.h"
#include "menus/Home/MainMenuDailyReward.h"
#include "menus/Home/MainMenuUIUpdate.h"
#include "menus/Home/PopupOfferCarData.h"
#include "menus/Home/StarterPackMainMenuButton.h"
#include "menus/Tutorial/TutorialActiveData.h"
#include "platform/Services.h"
#include "platform/attribution/IAttributionClient.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/NitroScreens/PopupLoseNitroData.h"
#include "race/NitroScreens/PopupTutorialNitroChallengeManager.h"
#include "race/Seams/MainMenuReFocus.h"
#include "race/Seams/StreetChallengeRequest.h"
#include "race/StreetScreens/PopupTutorialStreetRacingData.h"
#include "services/KestrunTracking/POP_UP.h"
#include "services/KestrunTracking/SHOP.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "state/Economic/RewardSendData.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Manager/GameManager.h"
#include "state/Manager/SaveDataType.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/StarterPack/PackUtilities.h"
#include "state/StreetRacing/StreetRacingDataSO.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"

namespace menus {
namespace {

using state::FinanceType;
using TutorialType = state::GarageActiveData::TutorialType;

constexpr const char* kFreeCashPlacement = "free_cash";
constexpr const char* kFreeCashGroup = "ads";
constexpr const char* kComebackPlacement = "comeback";
constexpr const char* kComebackGroup = "feature";
constexpr const char* kComebackEvent = "get_reward_remarketing";
constexpr const char* kOfferPlacement = "main_menu";
// Written in upper case because GrantComeback upper-cases the incoming campaign before comparing;
// an entry with a lower-case letter could never match.
constexpr std::string_view kComebackCampaigns[] = {"ACE/7DAYS", "ACE/14DAYS"};
constexpr int kIgnoreAfterFeature = 2;  // the popup's own refocus and the one after its tutorial
constexpr engine::Vector2 kGarageHandOffset{0.0f, 70.0f};
constexpr engine::Vector3 kGarageHandScale{1.0f, -1.0f, 1.0f};

struct HomeStatics {
    bool changeAudioWhenActive = false;  // the first activation keeps the music
};

// C++ gives the remainder the sign of the dividend, so -1 % 6 is -1; adding the divisor makes it
// 5. The result is in 0..divisor-1 for a positive divisor, and zero isn't handled.
int32_t NonNegativeMod(int32_t value, int32_t divisor) {
    const int32_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

// A missing finance asset or element counts as a stock of 0, so the callers need no null checks of
// their own.
int32_t Stock(const state::FinanceDataSO* finance, FinanceType type) {
    const state::FinanceElementData* element = finance ? finance->GetFinanceElement(type) : nullptr;
    return element ? element->Value().Value() : 0;
}

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// Returns a reference, so callers read, set and decrement the one shared counter through it.
int& MainMenuManager::ignoreReFocus() { return race::MainMenuIgnoreReFocus(); }

bool& MainMenuManager::changeAudioWhenActive() { return engine::ResettableState<HomeStatics>().changeAudioWhenActive; }

// Works in two phases. Up to shield level + 5 the level alone decides and stock is ignored; after
// that a boost is suggested on its turn in the cycle and only when the player has none left. With
// nitro at 4 and shield at 8, nitro comes at levels 4 and 7 and shield at 8 and 13.
MainMenuManager::Suggestion MainMenuManager::SuggestionFor(int32_t level, int32_t levelUnlockNitro,
                                                           int32_t levelUnlockShield, int32_t nitroCount,
                                                           int32_t shieldCount) {
    const int32_t n = levelUnlockNitro;
    const int32_t s = levelUnlockShield;
    if (level <= s + kSuggestionSpan) {
        if (level == n || level == n + 3) return Suggestion::Nitro;
        if (level == s || level == s + kSuggestionSpan) return Suggestion::Shield;
        return Suggestion::None;
    }
    // Shield is tested first, so it wins when both turns fall on one level. With nitro at 4 and
    // shield at 8, level 19 gives (19 - 8) % 6 = 5 and (19 - 4) % 6 = 3: an empty shield stock
    // suggests shield, and nitro gets its chance only if shields are in stock.
    if (NonNegativeMod(level - s, kSuggestionCycle) == 5 && shieldCount <= 0) return Suggestion::Shield;
    if (NonNegativeMod(level - n, kSuggestionCycle) == 3 && nitroCount <= 0) return Suggestion::Nitro;
    return Suggestion::None;
}

// ---------------------------------------------------------------------- life

void MainMenuManager::Awake() {
    updateController = gameObject()->GetComponent<MainMenuUIUpdate>();
}

// Every registration made here is undone in OnDisable; keep the two in step, or a disabled screen
// would go on receiving flow events or be registered twice when enabled again.
void MainMenuManager::OnEnable() {
    auto events = Travion::FlowObservable::UIEvent<Travion::MainMenuElement>();
    events->RegisterListener(this);
    events->OnShowCompleted.Add(this, &MainMenuManager::OnAnimationShow);
    state::MainMenuManagerHook::Install(this);
}

void MainMenuManager::OnDisable() {
    auto events = Travion::FlowObservable::UIEvent<Travion::MainMenuElement>();
    events->UnregisterListener(this);
    events->OnShowCompleted.Remove(this, &MainMenuManager::OnAnimationShow);
    state::MainMenuManagerHook::Uninstall(this);
    StopAllCoroutines();
}

// Without game-play data the player counts as level 1, which keeps the level-gated features at
// their lowest stage.
int32_t MainMenuManager::CurrentLevel() const { return gamePlayData ? gamePlayData->CurrentLevel() : 1; }

// Falls back to a default-constructed RemoteData that lives for the whole program, so the returned
// reference is valid even with no remote data and callers can read its fields unchecked.
const state::RemoteData& MainMenuManager::Remote() const {
    static const state::RemoteData defaults;
    const state::RemoteData* remote = gameRemoteData ? gameRemoteData->Data().get() : nullptr;
    return remote ? *remote : defaults;
}

// ---------------------------------------------------------------------- activation and refresh

void MainMenuManager::OnActive() {
    if (StarterPackMainMenuButton* button = starterPackButton.Get()) button->UpdateGraphic();
}

// The payload must hold exactly a race::GamePlayManager pointer. any_cast on a pointer returns
// null for any other type, which leaves manager empty, and OnClick_StartGame then refuses to
// start.
void MainMenuManager::OnActiveWithData(const std::any& data) {
    enableClickStartGame = false;
    const auto* director = std::any_cast<race::GamePlayManager*>(&data);
    manager = director ? *director : nullptr;
    SetActiveView(false);
    // The flag is read before it is set, so the first activation leaves the music playing and each
    // later one moves to the next track, until the state is reset.
    if (changeAudioWhenActive() && backgroundMusicControl) backgroundMusicControl->Next();
    changeAudioWhenActive() = true;
    MainMenuUIUpdate::ResetUpdate();
    if (MainMenuUIUpdate* update = updateController.Get()) update->OnShow();
}

// From level 3 on, an unforced call returns without touching the views; forceUpdate applies the
// levels regardless. Below that, at level 2 a view with levelUnlock 2 is shown and one with 3 is
// hidden.
void MainMenuManager::SetActiveView(bool forceUpdate) {
    const int32_t level = CurrentLevel();
    if (level >= kActiveViewLevel && !forceUpdate) return;
    // Walks the list backwards, so if a view is listed twice the entry nearer the front has the
    // last word.
    for (auto it = activeData.rbegin(); it != activeData.rend(); ++it)
        if (engine::GameObject* view = it->view.Get()) view->SetActive(level >= it->levelUnlock);
}

void MainMenuManager::PreUpdate() {
    if (engine::GameObject* removeAds = btnRemoveAds.Get())
        removeAds->SetActive(!(gameInfoData && gameInfoData->IsRemoveAds()));
    const state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    const state::UserSegmentationData* segment = info ? info->UserSegmentData().get() : nullptr;
    // Replaced on each refresh, and emptied when the segment data is missing, which makes
    // RefreshFreeCash hide the button. The table must be set before that call.
    cash = segment ? segment->RewardAdsHome : std::vector<int32_t>{};
    RefreshFreeCash();
    const int32_t level = CurrentLevel();
    if (core::LocalizedTextComponent* text = levelText.Get()) {
        text->SetVariable("level", int64_t{level});
        text->RefreshString();
    }
    if (bodyDatabase && level >= bodyDatabase->nextLevelUnlockCar) {
        bodyDatabase->GetNextLevelUnlockCar();
        core::DotNotificationManager::Show(core::DotNotificationType::Garage, 0, false);
    }
    if (MainMenuDailyReward* daily = dailyReward.Get()) daily->PreUpdate();
}

// The table must not be empty: the upper bound would be -1 and the cast would turn it into a huge
// index. Both callers check first. Otherwise the counter is clamped at both ends, so with three
// entries a counter of 5 reads index 2 and a negative one reads index 0.
int32_t MainMenuManager::FreeCashAmount() const {
    const state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    const int32_t count = std::max(info ? info->CountFreeCash() : 0, 0);
    return cash[static_cast<size_t>(std::min(count, static_cast<int32_t>(cash.size()) - 1))];
}

void MainMenuManager::RefreshFreeCash() {
    if (engine::GameObject* button = btnFreeCash.Get()) button->SetActive(!cash.empty());
    if (cash.empty()) return;
    if (engine::Text* amount = freeCashAmount.Get()) amount->SetText("+" + std::to_string(FreeCashAmount()));
}

// ---------------------------------------------------------------------- focus and the popup chain

void MainMenuManager::OnReFocus() {
    if (StarterPackMainMenuButton* button = starterPackButton.Get()) button->UpdateGraphic();
    if (MainMenuDailyReward* daily = dailyReward.Get()) daily->OnRefocus();
    if (MainMenuUIUpdate* update = updateController.Get()) update->OnRefocus();
    if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) ads->ShowBanner();
    // A refocus while a start is pending means the popup opened over the home screen, such as the
    // boost suggestion, has gone, so the start resumes here. Testing this before the counter keeps
    // a leftover ignore count from holding up the race.
    if (isRacing) {
        HandleStartRace();
        return;
    }
    // Each ignored refocus uses up one count. With a count of 2, the next two refocuses are
    // skipped and the third runs the popup chain.
    if (ignoreReFocus() > 0) {
        --ignoreReFocus();
        return;
    }
    CheckShowPopup();
}

// The start button is unlocked before any popup is considered, so it works whichever branch
// follows.
void MainMenuManager::OnAnimationShow() {
    enableClickStartGame = true;
    if (Travion::PopupStartKnockOutElement::CheckShowPopup()) {
        // The request is cleared before the mode is checked, so it is used up even when the
        // director is gone or in another mode; in that case the normal chain runs instead.
        Travion::PopupStartKnockOutElement::SetCheckShowPopup(false);
        const race::GamePlayManager* director = manager.Get();
        if (director && director->IsKnockOutMode()) {
            state::KnockOutData* knockOut = featureData ? featureData->KnockOutData() : nullptr;
            if (knockOut && knockOut->ShowPopupRenew()) {
                Travion::GameCommand::Add<Travion::PopupRenewKnockOutElement>().Build();
            } else {
                Travion::GameCommand::Add<Travion::PopupStartKnockOutElement>().Build();
            }
            return;
        }
    }
    CheckShowPopup();
}

// Each branch that opens something returns at once, so moving a branch changes which popup wins
// when several are due. One-time requests are cleared before their popup is opened, so the next
// pass doesn't open it again.
void MainMenuManager::CheckShowPopup() {
    const int32_t level = CurrentLevel();
    if (state::GiftFeatureData* gift = featureData ? featureData->Gift() : nullptr; gift && gift->needShowTutorial) {
        gift->needShowTutorial = false;
        OpenGarageFeature("icon_wheel", "wheel", TutorialType::Wheel);
        return;
    }
    if (state::RewardChestData* chest = featureData ? featureData->RewardChest() : nullptr;
        chest && chest->needShowTutorial) {
        chest->needShowTutorial = false;
        OpenGarageFeature("icon_paint", "paint", TutorialType::Color);
        return;
    }
    // A garage tutorial is still waiting to be handed over by OnRelease, so no other popup may
    // come between its introduction and the garage.
    if (tutorialType != TutorialType::None) return;
    if (MainMenuDailyReward* daily = dailyReward.Get(); daily && daily->CheckShowUnlockFeature()) {
        ignoreReFocus() = kIgnoreAfterFeature;
        return;
    }
    race::GamePlayManager* director = manager.Get();
    state::GamePlayData* play = gamePlayData ? gamePlayData->Data().get() : nullptr;
    state::BoostNitroGamePlayData* nitro = play ? play->BoostNitroGamePlayData().get() : nullptr;
    const state::RemoteData& remote = Remote();
    if (nitro && nitro->IsBackup()) {
        Travion::GameCommand::Add<Travion::PopupLoseNitroChallengeElement>()
            .ActiveData(race::PopupLoseNitroData{director, 0, std::nullopt})
            .Build();
        return;
    }
    if (nitro && nitro->CanShowNotification(level, remote.levelUnlockNitroTournament)) {
        core::DotNotificationManager::Show(core::DotNotificationType::Challenge, 0, false);
        Travion::GameCommand::Add<Travion::PopupTutorialNitroChallengeElement>()
            .ActiveData(race::PopupTutorialNitroChallengeManager::Data{director, false})
            .Build();
        return;
    }
    if (streetRacingData && streetRacingData->CanShowNotification(level, remote.levelUnlockStreetRacing)) {
        core::DotNotificationManager::Show(core::DotNotificationType::Challenge, 0, false);
        Travion::GameCommand::Add<Travion::PopupTutorialStreetRacingChallengeElement>()
            .ActiveData(race::PopupTutorialStreetRacingData{director, false})
            .Build();
        return;
    }
    if (race::StreetForceOpenPopupChallenge()) {
        race::StreetForceOpenPopupChallenge() = false;
        Travion::GameCommand::Add<Travion::PopupChallengeElement>().ActiveData(director).Build();
        return;
    }
    state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    // The index points into the list of rating levels, and an index outside it means no rating
    // popup. The comparison is strict: with levels {5, 12} and index 0 the popup is due from level
    // 6, not 5.
    const int32_t rateIndex = info ? info->LevelShowRateIndex() : 0;
    if (rateIndex >= 0 && rateIndex < static_cast<int32_t>(remote.rateLevels.size()) &&
        level > remote.rateLevels[static_cast<size_t>(rateIndex)]) {
        Travion::GameCommand::Add<Travion::PopupRateElement>().Build();
        return;
    }
    if (Travion::PopupRemoveAdsElement::IsShowInMainMenu()) {
        Travion::PopupRemoveAdsElement::SetIsShowInMainMenu(false);
        Travion::GameCommand::Add<Travion::PopupRemoveAdsElement>().ActiveData(false).Build();
        return;
    }
    // A true result from ForceStarterPack ends the chain without a popup being opened here, so
    // later entries don't compete with the pack.
    if (info && !info->BuyStarterPack() &&
        state::PackUtilities::ForceStarterPack(state::GameInfoDataSO::IsNewUser(), level))
        return;
    if (MainMenuDailyReward* daily = dailyReward.Get(); daily && daily->CheckShowDaily()) return;
    // Last link of the chain, and possibly asynchronous: by the time the answer comes the home
    // screen may have been destroyed or hidden, so both are checked before the car offer is tried.
    // A granted reward already opens its own screen, so the offer is skipped.
    ShowComebackReward([self = engine::Ref<MainMenuManager>(this)](bool granted) {
        MainMenuManager* home = self.Get();
        if (!granted && home && home->gameObject()->activeInHierarchy()) home->CheckShowOfferCar();
    });
}

// Starts the guided path to the garage: feature popup, its onClose, ShowTutorial, a tap on the
// highlighted button, OnClick_Garage, then OnRelease. The type stored here travels with that path
// and is passed to the garage at its end.
void MainMenuManager::OpenGarageFeature(const char* sprite, const char* text, TutorialType type) {
    ignoreReFocus() = kIgnoreAfterFeature;
    const engine::SpriteAtlas* atlas = garageAtlas.Get();
    ShowUnlockFeatureGarage(atlas ? atlas->GetSprite(sprite) : nullptr, text);
    tutorialType = type;
}

void MainMenuManager::ShowUnlockFeatureGarage(engine::Sprite* icon, const std::string& text) {
    Travion::PopupUnlockFeatureElement::ActiveData data;
    data.content = text;
    data.imageContent = icon;
    // Without a garage button the popup still opens, with the position and size left at the
    // defaults of its data.
    if (const engine::RectTransform* garage = garageRect.Get()) {
        data.viewPort = HomeViewportPoint(*garage);
        data.sizeDelta = HomeControlSize(*garage);
    }
    data.onClose = [self = engine::Ref<MainMenuManager>(this)] {
        if (self) self->ShowTutorial();
    };
    Travion::GameCommand::Add<Travion::PopupUnlockFeatureElement>().ActiveData(std::move(data)).Build();
}

void MainMenuManager::ShowTutorial() {
    TutorialActiveData data;
    data.target = garageRect;
    data.typeFocus = TutorialActiveData::TypeFocus::Rectangle;
    data.focusData.posClick = kGarageHandOffset;
    data.focusData.handScale = kGarageHandScale;
    if (const engine::RectTransform* garage = garageRect.Get()) data.focusData.clickSize = HomeControlSize(*garage);
    // The tutorial overlay is released first, whether or not the home screen still exists; the tap
    // then goes through the same handler as a real press of the garage button.
    data.focusData.onClick = [self = engine::Ref<MainMenuManager>(this)] {
        Travion::GameCommand::Release<Travion::GameTutorialElement>().Build();
        if (self) self->OnClick_Garage();
    };
    Travion::GameCommand::Add<Travion::GameTutorialElement>().ActiveData(std::move(data)).Build();
}

// ---------------------------------------------------------------------- comeback and car offer

void MainMenuManager::ShowComebackReward(std::function<void(bool granted)> decided) {
    const state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    if (!info || info->GetComebackReward()) {
        decided(false);
        return;
    }
    platform::Services::Attribution().GetAttribution(
        [self = engine::Ref<MainMenuManager>(this),
         decided = std::move(decided)](std::optional<platform::AttributionRecord> record) {
            MainMenuManager* home = self.Get();
            const bool granted = home && record && !record->campaign.empty() && home->GrantComeback(record->campaign);
            // Runs even if the home screen is gone, so the function passed in must guard its own
            // use of the screen.
            decided(granted);
        });
}

// The whole name must match, ignoring case: "ace/7days" is accepted, "ACE/7DAYS/X" is not.
bool MainMenuManager::GrantComeback(const std::string& campaign) {
    const std::string name = Upper(campaign);
    if (std::find(std::begin(kComebackCampaigns), std::end(kComebackCampaigns), name) == std::end(kComebackCampaigns))
        return false;
    state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    // The claimed flag is tested again here because the popup chain can run more than once before
    // an attribution answer arrives, leaving several requests pending; the first to succeed sets
    // the flag and the rest return false.
    if (!info || info->GetComebackReward() || !financeData) return false;
    info->SetGetComebackReward(true);
    financeData->IncreaseFinance(FinanceType::Cash, kComebackCash, kComebackPlacement, kComebackGroup);
    financeData->IncreaseFinance(FinanceType::Nitro, kComebackNitro, "", "");
    financeData->IncreaseFinance(FinanceType::Shield, kComebackShield, "", "");
    state::RewardSendData reward;
    reward.rewardType = state::RewardType::ComebackReward;
    Travion::GameCommand::Add<Travion::RewardElement>().ActiveData(std::move(reward)).Build();
    Kestrun::Tracking::TrackerManager::LogEventFirebase(kComebackEvent);
    // Saved at once, after the flag and all three amounts have been changed, so the claim and its
    // reward are stored together.
    state::GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(state::SaveDataType::ALL));
    return true;
}

void MainMenuManager::CheckShowOfferCar() {
    state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    if (!info || info->CountTriggerOffer2() < kCarOfferTrigger) return;
    // The counter restarts before any car is looked up, so an attempt that finds nothing to offer
    // also waits for the next three counts.
    info->SetCountTriggerOffer2(0);
    if (!bodyDatabase) return;
    const int32_t money = Stock(financeData, FinanceType::Cash);
    // The offer needs two cars. The second is the ads car if there is one, then the result of
    // GetHightestCostBody, then another cash-based pick that is given the first car. If either
    // place is still empty, the VIP pair replaces both, unless the VIP pack was bought.
    state::VehicleBodyDataSO* body1 = bodyDatabase->GetCacheBodyOffer2(money, nullptr);
    state::VehicleBodyDataSO* body2 = bodyDatabase->GetAdsBody();
    if (!body2) body2 = bodyDatabase->GetHightestCostBody(body1, nullptr);
    if (!body2) body2 = bodyDatabase->GetCacheBodyOffer2(money, body1);
    if (!body1 || !body2) {
        if (info->BuyUnlockVipPack()) return;
        const state::VehicleBodyDatabase::VipCars vip = bodyDatabase->GetVipCar();
        body1 = vip.vip1;
        body2 = vip.vip2;
        if (!body1 || !body2) return;
    }
    Travion::GameCommand::Add<Travion::PopupOfferCarElement>()
        .ActiveData(PopupOfferCarData{body1, body2, m_FinanceShop, engine::Ref<MainMenuManager>(this)})
        .Build();
    // Both pointers are known to be set here, since every path with a missing car has returned;
    // the ids are read without a check for that reason.
    Kestrun::Tracking::POP_UP::_RECEIVE(Kestrun::Tracking::POP_UP::POP_UP_NAME::_unlock_car, kOfferPlacement,
                                        body1->id, body2->id);
}

// ---------------------------------------------------------------------- start and release

void MainMenuManager::OnClick_StartGame() {
    race::GamePlayManager* director = manager.Get();
    if (!enableClickStartGame || isRacing || !director || !director->IsVehicleReady()) return;
    // Set before the suggestion is worked out, so a second tap is ignored and the refocus after
    // the suggestion popup goes on to the race. OnRelease clears it.
    isRacing = true;
    const state::RemoteData& remote = Remote();
    const Suggestion suggestion =
        SuggestionFor(CurrentLevel(), remote.levelUnlockNitro, remote.levelUnlockShield,
                      Stock(financeData, FinanceType::Nitro), Stock(financeData, FinanceType::Shield));
    if (suggestion == Suggestion::None) {
        HandleStartRace();
        return;
    }
    BeforeSuggest();
    Travion::GameCommand::Add<Travion::PopupSuggestElement>()
        .ActiveData(suggestion == Suggestion::Nitro ? core::ItemType::Nitro : core::ItemType::Shield)
        .Build();
}

// Reached directly from the start button or through OnReFocus after a suggestion. The director is
// told before the release is requested, and the in-game UI is added by OnRelease because isRacing
// is still set.
void MainMenuManager::HandleStartRace() {
    if (race::GamePlayManager* director = manager.Get()) director->OnBeforeStartRace();
    Travion::GameCommand::Release<Travion::MainMenuElement>().Build();
}

void MainMenuManager::BeforeSuggest() {
    if (engine::Canvas* bar = m_FinanceShop.Get()) {
        bar->SetOverrideSorting(true);
        bar->SetSortingOrder(kSuggestSortingOrder);
    }
}

// The flags choose what follows, and each is cleared once handled so that the next release doesn't
// repeat it. A release with neither set just closes the screen.
void MainMenuManager::OnRelease(bool) {
    if (isRacing) {
        Travion::GameCommand::Add<Travion::UIInGameElement>().ActiveData(manager.Get()).Build();
        isRacing = false;
    }
    if (isOpenGarage) {
        Travion::GameCommand::Add<Travion::GarageElement>()
            .ActiveData(state::GarageActiveData{state::GarageActiveData::ViewType::Garage, tutorialType})
            .OnCompleted([self = engine::Ref<MainMenuManager>(this)](engine::GameObject* garage) {
                if (self) self->OnLoadGarageResult(garage);
            })
            .Build();
        // Reset only after the type has gone into the garage's data. Until this point
        // CheckShowPopup holds back its later popups; clearing it lets them run again on the next
        // visit.
        tutorialType = TutorialType::None;
        isOpenGarage = false;
    }
}

// A null garage leaves the active scene as it was.
void MainMenuManager::OnLoadGarageResult(engine::GameObject* garage) {
    if (garage) engine::SceneManager::SetActiveScene(garage->scene());
}

// ---------------------------------------------------------------------- buttons

void MainMenuManager::OnKeyBack() {
    Travion::GameCommand::Add<Travion::PopupQuitGameElement>().Build();
}

// Also called by the tutorial's tap. It only records the wish and releases the screen; the garage
// itself is added in OnRelease.
void MainMenuManager::OnClick_Garage() {
    isOpenGarage = true;
    core::DotNotificationManager::Hide(core::DotNotificationType::Garage);
    Travion::GameCommand::Release<Travion::MainMenuElement>().Build();
}

void MainMenuManager::OnClick_Setting() {
    Travion::GameCommand::Add<Travion::PopupSettingElement>().Build();
}

// Nothing is credited here: the cash is given in the reward callback. With an empty table or no
// ads hook the tap has no effect.
void MainMenuManager::OnClick_FreeCash() {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (cash.empty() || !ads) return;
    ads->ShowRewardAds(
        [self = engine::Ref<MainMenuManager>(this)] {
            if (self) self->OnFreeCashRewarded();
        },
        kFreeCashPlacement);
}

void MainMenuManager::OnFreeCashRewarded() {
    state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    // Checked again because PreUpdate may have replaced the table while the ad was playing.
    if (cash.empty() || !info || !financeData) return;
    // Read before the counter moves on, so the amount credited and the amount on the reward screen
    // are the same.
    const int32_t amount = FreeCashAmount();
    state::RewardSendData reward;
    reward.rewardType = state::RewardType::AdsReward;
    reward.rewards = {{core::ItemType::Cash, amount}};
    reward.keyUpdate = {financeData->IncreaseFinanceWithUiUpdateKey(FinanceType::Cash, amount, kFreeCashPlacement,
                                                                    kFreeCashGroup)};
    Travion::GameCommand::Add<Travion::RewardElement>().ActiveData(std::move(reward)).Build();
    // Steps through the table and wraps round: three entries give counters 0, 1, 2, 0. A counter
    // of 7 left from a longer table pays the last entry once and then returns to 0.
    const int32_t next = std::max(info->CountFreeCash(), 0) + 1;
    info->SetCountFreeCash(next >= static_cast<int32_t>(cash.size()) ? 0 : next);
    RefreshFreeCash();
    state::GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(state::SaveDataType::ALL));
}

void MainMenuManager::OnClick_PopupShop() {
    Kestrun::Tracking::SHOP::_OPEN();
    MainMenuUIUpdate::RenewUpdate(HomeUpdate::Main);
    Travion::GameCommand::Add<Travion::PopupStoreElement>().ActiveData(m_FinanceShop).Build();
}

void MainMenuManager::OnClick_Challenge() {
    Travion::GameCommand::Add<Travion::PopupChallengeElement>().ActiveData(manager.Get()).Build();
}

void MainMenuManager::OnClick_PurchaseRemoveAds() {
    // The payload is true for a tap on the button, whereas CheckShowPopup passes false when the
    // popup opens by itself.
    Travion::GameCommand::Add<Travion::PopupRemoveAdsElement>().ActiveData(true).Build();
}

void MainMenuManager::OnClickLuckyWheel() {
    Travion::GameCommand::Add<Travion::PopupLuckyWheelElement>().ActiveData(m_FinanceShop).Build();
}

}  // namespace menus
