/*
 * Ties the game-information record in the player save to the code that asks about it.
 * Initialization fetches the record, or creates one for a new player, and keeps it in data; the
 * plain readers then go through Record(), while the writers change data directly. Remote config
 * updates choose the reward table, and the starter-pack methods take an offer from created to
 * bought.
 */
#include "state/GameInfo/GameInfoDataSO.h"

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "dashboard/Builder/DevButton.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/core/ResettableState.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/SystemLanguage.h"
#include "state/GameInfo/UserSegmentationDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/Seams/DeveloperToast.h"

namespace state {
namespace {

struct NewUserFlag {
    bool value = false;  // a new player record was created in this run
};

}  // namespace

// One constant default record serves the calls made before loading, so the returned reference
// outlives the call; it cannot be written to, which is why the writers test data themselves.
const GameInfoData& GameInfoDataSO::Record() const {
    static const GameInfoData defaults;
    return data ? *data : defaults;
}

bool GameInfoDataSO::IsNewUser() {
    return engine::ResettableState<NewUserFlag>().value;
}

void GameInfoDataSO::SetIsNewUser(bool value) {
    engine::ResettableState<NewUserFlag>().value = value;
}

void GameInfoDataSO::OnObjectEnabled() {
    PlayerElementDataSO::OnObjectEnabled();
    if (GameRemoteDataSO* remote = m_GameRemoteDataSO.Get())
        remote->OnRemoteConfigUpdate().Add(this, &GameInfoDataSO::UpdateUserSegmentData);
}

void GameInfoDataSO::OnDisable() {
    if (GameRemoteDataSO* remote = m_GameRemoteDataSO.Get())
        remote->OnRemoteConfigUpdate().Remove(this, &GameInfoDataSO::UpdateUserSegmentData);
}

void GameInfoDataSO::UpdateUserSegmentData() {
    const GameRemoteDataSO* remote = m_GameRemoteDataSO.Get();
    const UserSegmentationDataSO* segments = m_UserSegmentationDataSO.Get();
    // An update that arrives before the save is loaded ends here and changes nothing.
    if (!data || !segments) return;
    const bool segmentation = remote && remote->Data() && remote->Data()->enableUserSegmentation > 0;
    // With enableUserSegmentation at 1 and the first-reward flag set this gives 1; a zero setting,
    // a missing remote record or an unset flag gives 0.
    const int32_t segment = segmentation && data->Fire_firstRewardCPA() ? 1 : 0;
    // The record receives the asset's own table, not a copy, so writing to its amounts would alter
    // the asset too. When no table is found, the previous one stays.
    if (std::shared_ptr<UserSegmentationData> table = segments->GetData(segment))
        data->SetUserSegmentData(table);
}

void GameInfoDataSO::Initialization(engine::Object* parent) {
    PlayerData* record = BindableRecord(parent);
    if (!record) return;
    data = record->GameInfoData();
    if (!data) {
        // A save without this record is what counts as a new player; the flag is not cleared here
        // when a record exists.
        SetIsNewUser(true);
        data = std::make_shared<GameInfoData>();
        data->SetCountryCodePlayer(engine::SystemLanguage::LanguageCode() == "vi" ? "vn" : "us");
        record->SetGameInfoData(data);
    }
    // A record without a reward table gets the built-in amounts, such as 300 for first place,
    // until an update selects a segment.
    if (!data->UserSegmentData()) data->SetUserSegmentData(std::make_shared<UserSegmentationData>());
    data->OnAfterDeserialized();
    core::DotNotificationManager::Initialization();
    IsInitialized = true;
    // Registered only after data is bound, so that a remove-ads query is answered from the save
    // and not from the defaults.
    Morvik::Advertisement::IRemoveAdsStatus::Register(this);
    DevFunc_Build_DataAsset();
}

void GameInfoDataSO::DevFunc_Build_DataAsset() {
    dashboard::RegisterDevButton(
        "SetSession1", dashboard::DevDashboardView::kDefaultGroup,
        [self = engine::Ref<GameInfoDataSO>(this)] {
            GameInfoDataSO* asset = self.Get();
            if (!asset || !asset->data) return;
            asset->data->SetSession(1);
            DeveloperToast::Show("Current sesson: " + std::to_string(asset->data->Session()));
        });
}

std::shared_ptr<StarterPackData> GameInfoDataSO::GetStarterPackData() {
    if (!data || !data->EnableStarterPack()) return nullptr;
    if (data->BuyStarterPack()) {
        // When both flags are set the purchase wins, and the stored offer is dropped from the
        // record.
        data->SetStarterPack(nullptr);
        return nullptr;
    }
    return data->StarterPack();
}

// Replaces an offer that is already running. One started at 18:30 on the 4th ends at 18:30 on the
// 5th.
std::shared_ptr<StarterPackData> GameInfoDataSO::CreateNewPack() {
    if (!data) return nullptr;
    data->SetEnableStarterPack(true);
    auto pack = std::make_shared<StarterPackData>();
    pack->SetIDOffer1(1);
    pack->SetIDOffer2(2);
    pack->SetResetTime(core::DateTimeUtilities::ToLong(core::Clock::Now().AddDays(1)));
    data->SetStarterPack(pack);
    return pack;
}

// Once the enabled flag is cleared, GetStarterPackData stops at its first test.
void GameInfoDataSO::PriceStarterPack() {
    if (!data) return;
    data->SetStarterPack(nullptr);
    data->SetBuyStarterPack(true);
    data->SetEnableStarterPack(false);
}

bool GameInfoDataSO::IsEnableRemoveAds() const {
    return !IsRemoveAds();
}

std::string GameInfoDataSO::GetPlayerName() const {
    if (!Record().UserName().empty()) return Record().UserName();
    return engine::LocalizationSettings::GetLocalizedString("KestrunString", "player");
}

std::string GameInfoDataSO::GetFlag() const {
    return Record().CountryCodePlayer();
}

int32_t GameInfoDataSO::FullAdsCount() const {
    return Record().FullAdsCount();
}

void GameInfoDataSO::SetFullAdsCount(int32_t value) {
    if (data) data->SetFullAdsCount(value);
}

int32_t GameInfoDataSO::Session() const {
    return Record().Session();
}

int32_t GameInfoDataSO::DayActive() const {
    return Record().DayActive();
}

bool GameInfoDataSO::Fire_firstRewardCPA() const {
    return Record().Fire_firstRewardCPA();
}

int32_t GameInfoDataSO::RewardAdsCount() const {
    return Record().RewardAdsCount();
}

void GameInfoDataSO::SetRewardAdsCount(int32_t value) {
    if (data) data->SetRewardAdsCount(value);
}

bool GameInfoDataSO::IsRemoveAds() const {
    return Record().RemoveAds().Value();
}

}  // namespace state
