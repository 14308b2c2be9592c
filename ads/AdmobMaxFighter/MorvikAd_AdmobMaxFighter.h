#pragma once

#include <memory>

#include "ads/AdmobMaxFighter/EAdPlatformProvider.h"
#include "ads/Core/Ads/AdServiceBase.h"
#include "engine/core/Routine.h"

namespace Morvik::Advertisement::AdmobMaxFighter {

class AdConfig_AdmobMaxFighter;

// The ad service that lets remote configuration pick, per install and run, which network serves:
// network A's default provider, network B, or network A with the fallback ids when the remote answer
// is missing, late or unusable. Reports the choice as the user property "ad_platform".
class MorvikAd_AdmobMaxFighter : public AdServiceBase {
public:
    static constexpr float kFirstWaitSeconds = 1;          // scaled
    static constexpr double kRemoteConfigTimeout = 20;    // real seconds
    static constexpr float kRemoteConfigPollSeconds = 1;  // real

    // Starts the choice once; later calls do nothing.
    void Init() override;
    IAdProvider* Provider() const override { return _provider.get(); }

    EAdPlatformProvider AdPlatformProvider() const { return m_AdPlatformProvider; }
    void SetAdPlatformProvider(EAdPlatformProvider value) { m_AdPlatformProvider = value; }
    static const AdConfig_AdmobMaxFighter* Config();

private:
    engine::Routine IEChooseProvider();
    // Whether a remote-configuration source is registered now and has its values.
    static bool IsRemoteConfigFetched();
    void ReadAdPlatformProvider();
    void CreateProvider();

    EAdPlatformProvider m_AdPlatformProvider = EAdPlatformProvider::None;  // the choice
    std::unique_ptr<IAdProvider> _provider;                                // made by the choice
    bool _isInitialized = false;                                           // Init has run
};

}  // namespace Morvik::Advertisement::AdmobMaxFighter
