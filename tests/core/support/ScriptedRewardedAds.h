#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Seams/RewardedAdsHook.h"

// A rewarded advert that is granted or not, as the test says; every placement asked for is kept in order.
class ScriptedRewardedAds final : public core::IRewardedAdsHook {
public:
    void ShowRewardAds(std::function<void()> actionDone, const std::string& position) override {
        placements.push_back(position);
        if (grant && actionDone) actionDone();
    }
    bool IsViewRewardAds() const override { return false; }
    void SetIsViewRewardAds(bool) override {}

    bool grant = true;
    std::vector<std::string> placements;
};
