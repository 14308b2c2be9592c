/*
 * Keeps one RemoteData record in memory: loading fills it from the save or with defaults, an
 * override replaces members with the backend's values, and the getters read it with defaults as
 * the fallback. A load has to come before an override, which does nothing without a record. The
 * override changes memory and three player prefs but does not write the save; that takes a
 * SaveData call. Two flags stop a load or save from starting while another one runs.
 */
#include "state/RemoteConfig/GameRemoteDataSO.h"

#include <exception>

#include "dashboard/Builder/Dashboard.h"
#include "dashboard/Elements/Dashboard_Button.h"
#include "engine/log/Debug.h"
#include "platform/Services.h"
#include "platform/backend/IBackendClient.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/NumberParse.h"
#include "state/DataSystem/PersistentDataUtilities.h"

namespace state {

// A busy flag left set would make LoadData and SaveData return at once, so both are cleared here.
// Clearing m_IsInitialized makes IsDataFetched false until the next load; m_Data is not touched.
void GameRemoteDataSO::OnObjectEnabled() {
    GameLocalSyncData::OnObjectEnabled();
    m_IsSavingData = false;
    m_IsLoadingData = false;
    m_IsInitialized = false;
}

// The defaults are static so that a reference can be returned even with no record. A reference to
// the loaded record lasts only as long as that record, which a later load may replace.
const RemoteData& GameRemoteDataSO::Record() const {
    static const RemoteData defaults;
    return m_Data ? *m_Data : defaults;
}

void GameRemoteDataSO::LoadData() {
    if (m_IsLoadingData || m_IsSavingData) return;
    m_IsLoadingData = true;
    std::optional<RemoteData> stored = PersistentDataUtilities::Load<RemoteData>(GetMode(), m_Path);
    if (stored) m_Data = std::make_shared<RemoteData>(std::move(*stored));
    DevFunc_Build_DataAsset();
    // Cleared before the branch below, because SaveData returns without writing while a load is
    // marked as running.
    m_IsLoadingData = false;
    if (!stored) {
        // Without a stored record the defaults replace whatever m_Data held, and are written at
        // once so that the next load can find them.
        m_Data = std::make_shared<RemoteData>();
        SaveData();
    }
    // Set before registering, so the source already reports its data as fetched when it becomes
    // reachable through IRemoteConfig.
    m_IsInitialized = true;
    Morvik::IRemoteConfig::Register(this);
}

void GameRemoteDataSO::SaveData() {
    if (m_IsLoadingData || m_IsSavingData) return;
    if (!m_Data) {
        engine::Debug::LogError("gameRemoteData == null");
        return;
    }
    m_IsSavingData = true;
    PersistentDataUtilities::Save(*m_Data, GetMode(), m_Path);
    m_IsSavingData = false;
}

// Text that does not parse leaves the member as it was: with 30 in the record, "45" gives 45 and
// "abc" keeps 30.
void GameRemoteDataSO::UpdateIntValue(const platform::IBackendClient& backend, std::string_view key,
                                      int32_t& member) {
    if (const std::optional<int32_t> value = platform::NumberParse::Int32(backend.GetValue(key)))
        member = *value;
}

void GameRemoteDataSO::OverriderData(const std::any& remoteConfig) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The held
    // type must match exactly, so a pointer to a const client is ignored too.
    platform::IBackendClient* const* source = std::any_cast<platform::IBackendClient*>(&remoteConfig);
    if (!source || !*source || !m_Data) return;
    const platform::IBackendClient& backend = **source;
    RemoteData& data = *m_Data;
    UpdateIntValue(backend, "count_adsDie", data.count_adsDie);
    UpdateIntValue(backend, "needInternetNitro", data.needInternetNitro);
    UpdateIntValue(backend, "interstitialAds_Interval", data.interstitialAds_Interval);
    UpdateIntValue(backend, "interstitialAds_MinLevel", data.interstitialAds_MinLevel);
    UpdateIntValue(backend, "lv_adsDie", data.lv_adsDie);
    UpdateIntValue(backend, "levelUnlockNitroTournament", data.levelUnlockNitroTournament);
    UpdateIntValue(backend, "levelUnlockStreetRacing", data.levelUnlockStreetRacing);
    UpdateIntValue(backend, "levelUnlockNitro", data.levelUnlockNitro);
    UpdateIntValue(backend, "levelUnlockShield", data.levelUnlockShield);
    UpdateIntValue(backend, "levelTriggerRemoveAds", data.levelTriggerRemoveAds);
    UpdateIntValue(backend, "enableUserSegmentation", data.enableUserSegmentation);
    UpdateIntValue(backend, RemoteData::EnableCustomLevel_Remote, data.enableCustomLevel_Tolvo);
    // The pref is written from the record, not from the backend's answer, so it is set even when
    // the key had no readable value.
    platform::PlayerPrefs::SetInt(RemoteData::EnableCustomLevel_Remote, data.enableCustomLevel_Tolvo);
    UpdateIntValue(backend, "enablePushNoti", data.enablePushNoti);
    platform::PlayerPrefs::SetInt("enablePushNoti", data.enablePushNoti);
    UpdateIntValue(backend, "GarageDefaultLayout", data.GarageDefaultLayout);
    platform::PlayerPrefs::SetInt("GarageDefaultLayout", data.GarageDefaultLayout);
    // Stored before UpdateRateLevels, which parses this member. Unlike the integers it is replaced
    // without a check, so the former text is not kept.
    data.levelRateData = backend.GetValue("levelRateData");
    UpdateRateLevels();
    UpdateBidFloor(backend);
    // Raised last, so listeners see the whole record updated.
    onRemoteConfigUpdate.Raise();
}

// Every "|"-separated piece must read as a level; the first that does not restores the defaults.
void GameRemoteDataSO::UpdateRateLevels() {
    RemoteData& data = *m_Data;
    const std::string text = data.levelRateData.value_or("");
    data.rateLevels.clear();
    size_t start = 0;
    while (true) {
        // For "9|20|40" end is 1, then 4, then npos. The last piece asks for more characters than
        // remain, and substr cuts that down to the end of the text.
        const size_t end = text.find('|', start);
        const std::optional<int32_t> level = platform::NumberParse::Int32(text.substr(start, end - start));
        if (!level) {
            // Drops the levels already pushed too: "9|x|40" gives the full default list, not just
            // 9.
            data.rateLevels = RemoteData::DefaultRateLevels();
            return;
        }
        data.rateLevels.push_back(*level);
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

// Replaces the ladders only when the text parses as a whole; empty or unreadable text keeps the
// former ones.
void GameRemoteDataSO::UpdateBidFloor(const platform::IBackendClient& backend) {
    const std::string text = backend.GetValue("bidFloor");
    if (text.empty()) return;
    platform::JsonRecordRead<RemoteData::BidFloor> read =
        platform::JsonRecords::Read<RemoteData::BidFloor>(text);
    if (read.value) m_Data->bidFloor = std::move(read.value);
}

// Asks the backend directly instead of reading the record, so saved values play no part here. An
// exception from the backend is logged and answered with the default.
std::string GameRemoteDataSO::GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const {
    if (!m_IsInitialized) return std::string(defaultValue);
    try {
        std::string value = platform::Services::Backend().GetValue(key);
        return value.empty() ? std::string(defaultValue) : value;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Error getting data: ") + error.what());
        return std::string(defaultValue);
    }
}

int32_t GameRemoteDataSO::GetDefaultLayout() const {
    return Record().GarageDefaultLayout;
}

float GameRemoteDataSO::AdInterval() const {
    return static_cast<float>(Record().interstitialAds_Interval);
}

float GameRemoteDataSO::levelTriggerRemoveAds() const {
    return static_cast<float>(Record().levelTriggerRemoveAds);
}

void GameRemoteDataSO::DevFunc_Build_DataAsset() {
    auto content = dashboard::Dashboard::Element<dashboard::Dashboard_Button>();
    if (!content) return;
    // The action holds a Ref and looks the asset up at each press, so it logs the values of that
    // moment, later overrides included, and does nothing if the asset or its record is gone.
    const engine::Ref<GameRemoteDataSO> self = this;
    content->SetID("ShowRemoteData")
        .SetGroup("Game")
        .BuildAction([self](dashboard::Dashboard_Button* button) {
            if (!button) return;
            button->SetAction([self] {
                if (const GameRemoteDataSO* asset = self.Get(); asset && asset->m_Data)
                    engine::Debug::Log(platform::JsonRecords::Write(*asset->m_Data));
            });
        })
        .Register();
}

}  // namespace state
