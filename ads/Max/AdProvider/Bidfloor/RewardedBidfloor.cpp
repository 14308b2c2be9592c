/*
 * Adapts the shared bid-floor waterfall to rewarded videos, with its own settings, unit type, load
 * permission and network parameter. The reward callback is handed to the chosen unit itself, so
 * this class keeps no callback of its own. Both bid-floor outcomes lead back to CheckLoadBf
 * through one timer.
 */
#include "ads/Max/AdProvider/Bidfloor/RewardedBidfloor.h"

#include "ads/Core/Ads/AdLoadPermission.h"
#include "ads/Max/AdUnit/AdUnitRewarded.h"
#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"

namespace Morvik::Advertisement::Max::Bidfloor {

RewardedBidfloor::RewardedBidfloor(const AdUnitConfig_MaxBidfloor& config)
    : BidfloorWaterfall({.mainIdentifier = "rewarded_main",
                         .backupIdentifier = "rewarded_default",
                         .bfPrefix = "rewarded_bf_",
                         .bfNumbersCountDown = true,
                         .checkAllLog = "CheckLoadReward All",
                         .loadDefaultLog = "Load Reward Default",
                         .loadMainLog = "Load Reward Main",
                         .logMainBeforeChecks = true,
                         .loadBfLog = "Load Reward Bf",
                         .mainFailChance = 0.8f,
                         .bfFailBase = 0.4f,
                         .backupFailChance = 0.2f}) {
    Build(config);
}

bool RewardedBidfloor::Show(std::function<void()> onReceive) {
    AdUnit* unit = BestReadyUnit();
    // With no ready unit the reward callback is dropped without being run, and false is the
    // caller's only sign.
    if (!unit) return false;
    // The cast relies on NewUnit creating AdUnitRewarded objects; changing the type made there
    // would make it invalid.
    static_cast<AdUnitRewarded*>(unit)->SetOnReceived(std::move(onReceive));
    // No close callback is passed, because the reward travels through SetOnReceived.
    return ShowUnit(*unit, nullptr);
}

std::unique_ptr<AdUnit> RewardedBidfloor::NewUnit() const {
    return std::make_unique<AdUnitRewarded>();
}

bool RewardedBidfloor::CanLoad() const {
    return AdLoadPermission::CanLoadRewarded();
}

void RewardedBidfloor::DisableAutoRetries(const std::string& adId) const {
    platform::MaxClient::Get().SetRewardedAdExtraParameter(adId, "disable_auto_retries", "true");
}

void RewardedBidfloor::ContinueBf() {
    // Even when the ladder goes on, the next check waits for the delay derived from the current
    // attempt count, rather than running at once as the interstitial version does.
    BfRetry().Restart(AdLoadRetry::DelayOf(BfRetryAttempt()), [this] { CheckLoadBf(); });
}

void RewardedBidfloor::RetryBf(float delay) {
    BfRetry().Restart(delay, [this] { CheckLoadBf(); });
}

}  // namespace Morvik::Advertisement::Max::Bidfloor
