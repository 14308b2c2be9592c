#include "state/PlayerData/PlayerDataSO.h"

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "dashboard/Builder/Dashboard.h"
#include "dashboard/Elements/Dashboard_Button.h"
#include "services/KestrunTracking/USER.h"
#include "state/DataSystem/PersistentDataUtilities.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/FirebaseManager.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace state {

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
        m_Data = std::make_shared<PlayerData>();
        InitSubData();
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

void PlayerDataSO::InitSubData() {
    if (FinanceDataSO* finance = m_FinanceData.Get()) finance->Initialization(this);
    if (GamePlayDataSO* gamePlay = m_GamePlayData.Get()) gamePlay->Initialization(this);
    if (GameInfoDataSO* gameInfo = m_GameInfoData.Get()) gameInfo->Initialization(this);
    if (StreetRacingDataSO* streetRacing = m_StreetRacingData.Get()) streetRacing->Initialization(this);
}

void PlayerDataSO::DevFunc_Build_DataAsset() {
    if (auto content = dashboard::Dashboard::Element<dashboard::Dashboard_Button>()) {
        content->SetID("Copy Instance Id")
            .BuildAction([](dashboard::Dashboard_Button* button) {
                if (button) button->SetAction(&FirebaseManager::CopyFirebaseID);
            })
            .Register();
    }
}

void PlayerDataSO::SaveData() {
    if (m_IsLoadingData || m_IsSavingData) return;
    m_IsSavingData = true;
    if (!m_Data) {
        engine::Debug::LogError("PlayerData == null");
        m_IsSavingData = false;
        return;
    }
    if (const auto& gameInfo = m_Data->GameInfoData()) {
        gameInfo->SetLastActiveTime(core::DateTimeUtilities::ToLong(core::Clock::UtcNow()));
    }
    if (const auto& gamePlay = m_Data->GamePlayData()) gamePlay->OnBeforeSerialize();
    PersistentDataUtilities::Save(*m_Data, GetMode(), m_Path);
    m_IsSavingData = false;
}

}  // namespace state
