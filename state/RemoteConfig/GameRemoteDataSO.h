#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "ads/InAppAdvertising/IAdRemote.h"
#include "dashboard/Builder/IDevFunc_Build_DataAsset.h"
#include "engine/core/Event.h"
#include "services/Core/Interface/IRemoteConfig.h"
#include "state/DataSystem/GameLocalSyncData.h"
#include "state/RemoteConfig/IGarageDefaultLayout.h"
#include "state/RemoteConfig/RemoteData.h"

namespace platform {
class IBackendClient;
}

namespace state {

// Owns the remote-data save: the saved or default tunable values, overridden by a successful fetch. It is
// also the game's remote-configuration source for the ads layer.
class GameRemoteDataSO : public GameLocalSyncData,
                         public IGarageDefaultLayout,
                         public Kestrun::IAdRemote,
                         public Morvik::IRemoteConfig,
                         public dashboard::IDevFunc_Build_DataAsset {
public:
    using GameLocalSyncData::GameLocalSyncData;

    // remoteConfig: the backend client (platform::IBackendClient*); anything else is ignored.
    void OverriderData(const std::any& remoteConfig) override;
    void LoadData() override;
    void SaveData() override;
    void OnObjectEnabled() override;

    int32_t GetDefaultLayout() const override;
    float AdInterval() const override;
    float levelTriggerRemoveAds() const override;
    bool IsDataFetched() const override { return m_IsInitialized; }
    // The backend's current value of the key, or the default before loading, for an empty text or on error.
    std::string GetRemoteConfigData(std::string_view key, std::string_view defaultValue) const override;
    void DevFunc_Build_DataAsset() override;

    // The record; none before loading.
    const std::shared_ptr<RemoteData>& Data() const { return m_Data; }
    // Raised at the end of every override.
    engine::Event<>& OnRemoteConfigUpdate() { return onRemoteConfigUpdate; }

private:
    // The backend's text replaces the member when it reads as a whole number.
    static void UpdateIntValue(const platform::IBackendClient& backend, std::string_view key,
                               int32_t& member);
    void UpdateRateLevels();
    void UpdateBidFloor(const platform::IBackendClient& backend);
    // The record, or the defaults before loading.
    const RemoteData& Record() const;

    std::shared_ptr<RemoteData> m_Data;    // the loaded record
    bool m_IsSavingData = false;           // a save runs
    bool m_IsLoadingData = false;          // a load runs
    bool m_IsInitialized = false;          // the saved or default values are in place
    engine::Event<> onRemoteConfigUpdate;  // after every override
};

}  // namespace state
