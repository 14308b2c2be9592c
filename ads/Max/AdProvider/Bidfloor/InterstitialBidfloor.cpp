/*
 * Adapts the shared bid-floor waterfall to interstitials by handing it a settings block and then
 * building the units from the config. Show takes the best ready unit and parks the caller's
 * callback in onClose until the unit reports its close. The remaining overrides supply the
 * interstitial-specific unit type, load permission, network parameter and retry timing.
 */
#include "ads/Max/AdProvider/Bidfloor/InterstitialBidfloor.h"

#include <utility>

#include "ads/Core/Ads/AdLoadPermission.h"
#include "ads/Max/AdUnit/AdUnitInterstitial.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"

namespace Morvik::Advertisement::Max::Bidfloor {

InterstitialBidfloor::InterstitialBidfloor(const AdUnitConfig_MaxBidfloor& config)
    : BidfloorWaterfall({.mainIdentifier = "interstitial_main",
                         .backupIdentifier = "interstitial_default",
                         .bfPrefix = "interstitial_bf_",
                         .bfNumbersCountDown = false,
                         .checkAllLog = "CheckLoadInterstitial All",
                         .loadDefaultLog = "Load Inter Default",
                         .loadMainLog = "Load Inter Main",
                         .logMainBeforeChecks = false,
                         .loadBfLog = "Load Inter Bf",
                         .mainFailChance = 0.9f,
                         .bfFailBase = 0.5f,
                         .backupFailChance = 0.5f}) {
    // Build runs in this body because overrides such as NewUnit cannot be reached while the base
    // class is still being constructed.
    Build(config);
}

bool InterstitialBidfloor::Show(std::function<void()> onCloseCallback) {
    AdUnit* unit = BestReadyUnit();
    if (!unit) {
        if (onCloseCallback) onCloseCallback();
        return false;
    }
    // Stored before ShowUnit, so a close reported during that call already finds its callback.
    onClose = std::move(onCloseCallback);
    return ShowUnit(*unit, [this] { InvokeOnClose(); });
}

void InterstitialBidfloor::InvokeOnClose() {
    // The member is emptied before the call, so a repeated close does nothing and a callback that
    // calls Show again can store a new one without losing it.
    if (auto callback = std::exchange(onClose, nullptr)) callback();
}

std::unique_ptr<AdUnit> InterstitialBidfloor::NewUnit() const {
    return std::make_unique<AdUnitInterstitial>();
}

bool InterstitialBidfloor::CanLoad() const {
    return AdLoadPermission::CanLoadInterstitial();
}

void InterstitialBidfloor::DisableAutoRetries(const std::string& adId) const {
    platform::MaxClient::Get().SetInterstitialExtraParameter(adId, "disable_auto_retries", "true");
}

void InterstitialBidfloor::RetryBf(float delay) {
    LogBfFail(delay);
    BfRetry().Schedule(delay, [this] { CheckLoadBf(); });
}

}  // namespace Morvik::Advertisement::Max::Bidfloor
