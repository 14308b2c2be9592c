/*
 * Chooses one ad network per install and starts its provider. Init launches a coroutine that waits
 * a limited time for remote configuration, reads the network choice, creates and starts the
 * matching provider, and then reports the choice as a user property. Until the coroutine gets that
 * far there is no provider from here.
 */
#include "ads/AdmobMaxFighter/MorvikAd_AdmobMaxFighter.h"

#include <algorithm>
#include <cctype>

#include "ads/Admob/AdAdmobDefault.h"
#include "ads/AdmobMaxFighter/AdConfig_AdmobMaxFighter.h"
#include "ads/AdmobMaxFighter/Const.h"
#include "ads/Max/AdProvider/Default/AdMaxDefault.h"
#include "engine/core/Time.h"
#include "services/Core/Interface/IFirebaseTracking.h"
#include "services/Core/Interface/IRemoteConfig.h"
#include "services/Core/Tracking/RemoteValue.h"
#include "services/Core/Utility/Debugger/AdDebugger.h"

namespace Morvik::Advertisement::AdmobMaxFighter {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A range test is enough because the members are consecutive, -1 to 1; a remote 2 is rejected.
bool IsMember(int32_t value) {
    return value >= static_cast<int32_t>(EAdPlatformProvider::None) &&
           value <= static_cast<int32_t>(EAdPlatformProvider::Admob);
}

}  // namespace

const AdConfig_AdmobMaxFighter* MorvikAd_AdmobMaxFighter::Config() {
    return AdConfig_AdmobMaxFighter::Instance();
}

void MorvikAd_AdmobMaxFighter::Init() {
    // Set before the coroutine starts, so a second Init cannot launch another choice while the
    // first still waits.
    if (_isInitialized) return;
    _isInitialized = true;
    StartCoroutine(IEChooseProvider());
}

bool MorvikAd_AdmobMaxFighter::IsRemoteConfigFetched() {
    // Looked up at every poll: a source that registers late still counts.
    return IRemoteConfig::Exist() && IRemoteConfig::Global()->IsDataFetched();
}

engine::Routine MorvikAd_AdmobMaxFighter::IEChooseProvider() {
    co_await engine::WaitForSeconds(kFirstWaitSeconds);
    AdDebugger::Log("Wait For Remote Config");
    // Measured in real time, like the polling wait, so a changed game time scale does not stretch
    // the timeout.
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + kRemoteConfigTimeout;
    // Fetched is tested before the deadline, so data that arrives during the last wait still
    // counts. A timeout only ends the waiting; the steps below run either way.
    while (!IsRemoteConfigFetched()) {
        if (engine::Time::realtimeSinceStartupAsDouble() > deadline) {
            AdDebugger::Log("Time out");
            break;
        }
        co_await engine::WaitForSecondsRealtime(kRemoteConfigPollSeconds);
    }
    ReadAdPlatformProvider();
    AdDebugger::Log("Ad Platform Provider: " + EnumName(m_AdPlatformProvider));
    CreateProvider();
    if (IFirebaseTracking* tracking = IFirebaseTracking::Global())
        tracking->SetUserProperty(Const::AdPlatformProviderPropertyName, Lower(EnumName(m_AdPlatformProvider)));
}

void MorvikAd_AdmobMaxFighter::ReadAdPlatformProvider() {
    // Without a source the value stays as it is: the fallback at first.
    const std::optional<int32_t> value = RemoteValue::Int(Const::AdPlatformProviderRemoteConfigKey);
    if (!value) return;
    if (!IsMember(*value)) {
        AdDebugger::LogWarning("Ad Platform Provider " + std::to_string(*value) +
                               " is unknown, using the fallback");
        return;
    }
    m_AdPlatformProvider = static_cast<EAdPlatformProvider>(*value);
}

// Admob gets network B's provider. Max and None both get network A's, Max with its main ids and
// None with the fallback ids.
void MorvikAd_AdmobMaxFighter::CreateProvider() {
    const AdConfig_AdmobMaxFighter* config = Config();
    const AdUnitData none;
    if (m_AdPlatformProvider == EAdPlatformProvider::Admob) {
        auto provider = std::make_unique<Admob::AdAdmobDefault>();
        // Without the settings asset, a default-constructed set of ids is passed.
        provider->Configure(config ? config->AdmobAdUnitData() : none);
        _provider = std::move(provider);
    } else {
        auto provider = std::make_unique<Max::Default::AdMaxDefault>();
        if (config) {
            provider->Configure(m_AdPlatformProvider == EAdPlatformProvider::Max ? config->MaxAdUnitData()
                                                                                  : config->FallbackAdUnitData());
        }
        _provider = std::move(provider);
    }
    // Started last, once the ids are in and `_provider` owns the object.
    _provider->Init();
}

}  // namespace Morvik::Advertisement::AdmobMaxFighter
