/*
 * Loads the player record, hands it to the part assets and writes it back on request. Loading and
 * saving each raise a flag that turns away any further load or save, so a part that asks for a
 * save while binding cannot write a half-bound record. Analytics gets the record last, after the
 * parts are bound. The remaining functions register developer entries that act on the same record.
 */
#include "state/PlayerData/PlayerDataSO.h"

#include "ads/InAppAdvertising/IAAController.h"
#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "dashboard/Builder/Dashboard.h"
#include "dashboard/Builder/DevButton.h"
#include "dashboard/Elements/Dashboard_Input.h"
#include "dashboard/Elements/Dashboard_InputSelection.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/Core/SdkDebugger/SdkDebugger.h"
#include "services/KestrunTracking/USER.h"
#include "state/DataSystem/PersistentDataUtilities.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/Notifications/NotificationManager.h"
#include "state/RemoteConfig/FirebaseManager.h"
#include "state/Seams/DeveloperToast.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace state {

// A flag left raised would make every later load and save return at once, so both are cleared
// whenever the asset is enabled.
void PlayerDataSO::OnObjectEnabled() {
    GameLocalSyncData::OnObjectEnabled();
    m_IsSavingData = false;
    m_IsLoadingData = false;
}

GamePlayDataSO* PlayerDataSO::GamePlayData() const {
    return m_GamePlayData.Get();
}

void PlayerDataSO::LoadData() {
    if (m_IsLoadingData || m_IsSavingData) return;
    m_IsLoadingData = true;
    std::optional<PlayerData> stored = PersistentDataUtilities::Load<PlayerData>(GetMode(), m_Path);
    if (!stored) {
        // The record must be in m_Data before InitSubData, because the parts fetch it through
        // Data().
        m_Data = std::make_shared<PlayerData>();
        InitSubData();
        // Cleared before SaveData, which does nothing while a load is flagged; the new defaults
        // would otherwise not be stored.
        m_IsLoadingData = false;
        SaveData();
    } else {
        m_Data = std::make_shared<PlayerData>(std::move(*stored));
        InitSubData();
        m_IsLoadingData = false;
    }
    DevFunc_Build_DataAsset();
    Kestrun::Tracking::USER::Initialization(m_Data);
}

// Passes itself as the parent because a part binds only to a PlayerDataSO root. A part already
// initialised gets no record again, and an asset that is not set is skipped.
void PlayerDataSO::InitSubData() {
    if (FinanceDataSO* finance = m_FinanceData.Get()) finance->Initialization(this);
    if (GamePlayDataSO* gamePlay = m_GamePlayData.Get()) gamePlay->Initialization(this);
    if (GameInfoDataSO* gameInfo = m_GameInfoData.Get()) gameInfo->Initialization(this);
    if (StreetRacingDataSO* streetRacing = m_StreetRacingData.Get()) streetRacing->Initialization(this);
}

void PlayerDataSO::SaveData() {
    if (m_IsLoadingData || m_IsSavingData) return;
    m_IsSavingData = true;
    // Happens when a save is asked for before the first load. The flag is lowered on this path
    // too, or no later save would run.
    if (!m_Data) {
        engine::Debug::LogError("PlayerData == null");
        m_IsSavingData = false;
        return;
    }
    // Stamped before the write, so the stored time is that of this save, in UTC.
    if (const auto& gameInfo = m_Data->GameInfoData()) {
        gameInfo->SetLastActiveTime(core::DateTimeUtilities::ToLong(core::Clock::UtcNow()));
    }
    // Has to run before Save, so that whatever the part updates here is in the written record.
    if (const auto& gamePlay = m_Data->GamePlayData()) gamePlay->OnBeforeSerialize();
    PersistentDataUtilities::Save(*m_Data, GetMode(), m_Path);
    m_IsSavingData = false;
}

void PlayerDataSO::DevFunc_Build_DataAsset() {
    using dashboard::Dashboard;
    if (auto entry = Dashboard::Element<dashboard::Dashboard_Input>()) {
        entry->SetID("SetLevelStreetRacing")
            .BuildAction([this](dashboard::Dashboard_Input* input) {
                if (StreetRacingDataSO* streetRacing = m_StreetRacingData.Get())
                    streetRacing->SetLevel(input);
            })
            .Register();
    }
    if (auto entry = Dashboard::Element<dashboard::Dashboard_InputSelection>()) {
        entry->SetID("Add Finance")
            .BuildAction([this](dashboard::Dashboard_InputSelection* input) {
                if (FinanceDataSO* finance = m_FinanceData.Get()) finance->AddFinance(input);
            })
            .Register();
    }
    // The buttons below can outlive this asset; the reference then gives null and a press does
    // nothing.
    const engine::Ref<PlayerDataSO> self(this);
    dashboard::RegisterDevButton("Toggle Ads", dashboard::DevDashboardView::kDefaultGroup, [self] {
        if (PlayerDataSO* asset = self.Get()) asset->ToggleAds();
    });
    dashboard::RegisterDevButton("ShowAdVisual", dashboard::DevDashboardView::kDefaultGroup,
                                 [] { Morvik::SdkDebugger::Show(); });
    dashboard::RegisterDevButton("Toggle 1v1", dashboard::DevDashboardView::kDefaultGroup, [] {
        // Flips the override for the current run and also stores it, where 1 means the mode is
        // disabled. The toast names the new state.
        const bool disabled = !LevelCollectionSO::OverrideDisable1v1Mode();
        LevelCollectionSO::SetOverrideDisable1v1Mode(disabled);
        platform::PlayerPrefs::SetInt(LevelCollectionSO::kDisable1v1Key, disabled ? 1 : 0);
        DeveloperToast::Show(std::string(disabled ? "Disable" : "Enable") + " 1v1 Mode");
    });
    dashboard::RegisterDevButton("Copy Instance Id", dashboard::DevDashboardView::kDefaultGroup,
                                 [] { FirebaseManager::CopyFirebaseID(); });
    dashboard::RegisterDevButton("ShowPlayerData", "Game", [self] {
        if (PlayerDataSO* asset = self.Get()) asset->ShowPlayerData();
    });
    dashboard::RegisterDevButton("SentTestNotification", dashboard::DevDashboardView::kDefaultGroup,
                                 &NotificationManager::SentTestNotification);
}

// Needs a loaded record with its game info part, otherwise nothing changes. The flag is flipped
// before the advert controller is looked up, so it changes even when there is no controller and no
// banner to update.
void PlayerDataSO::ToggleAds() {
    GameInfoData* gameInfo = m_Data ? m_Data->GameInfoData().get() : nullptr;
    if (!gameInfo) return;
    const bool removed = !gameInfo->RemoveAds().Value();
    gameInfo->SetRemoveAds(removed);
    DeveloperToast::Show(removed ? "Hide Ads" : "Show Ads");
    Kestrun::IAAController* ads = Kestrun::IAAController::Instance();
    if (!ads) return;
    if (removed) {
        ads->HideBanner();
    } else {
        ads->ShowBanner();
    }
}

void PlayerDataSO::ShowPlayerData() const {
    if (m_Data) engine::Debug::Log(platform::JsonRecords::Write(*m_Data));
}

}  // namespace state
