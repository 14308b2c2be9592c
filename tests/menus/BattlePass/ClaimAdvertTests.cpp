/*
 * Checks that a battle pass claim waits for its interstitial and still grants only once when its
 * continuation arrives late. A click goes through the ad controller to the fake service, which
 * keeps the advert open until the test closes it, so the balance can be read before and after that
 * moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/support/FakeInterstitials.h"
#include "ads/InAppAdvertising/IAAController.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/Engine.h"
#include "menus/BattlePass/BattlePassFixture.h"

namespace {

using state::FinanceType;

// The pass popup with the game's ad policy in front of the claims.
class ClaimAdvertTest : public BattlePassFixture {
protected:
    void SetUp() override {
        BattlePassFixture::SetUp();
        Morvik::Advertisement::RegisterAdsTypes();
        // The fake service is registered before the controller is created, so the controller meets
        // it from the start.
        Morvik::Advertisement::IAdService::Register(&service);
        engine::Engine::BeginBuild();
        engine::GameObject::Create("IAAController")->AddComponent<Kestrun::IAAController>();
        engine::Engine::EndBuild();
        Frames(3);
        // Level 1 with the VIP pass makes both sides of row 0 claimable when the popup opens.
        NewSeason(1, true);
        ASSERT_NE(OpenPass(), nullptr);
    }
    void CloseAdverts() {
        service.CloseAll();
        // The frames after closing let the waiting claim continue.
        Frames(3);
    }

    FakeInterstitials service;
};

TEST_F(ClaimAdvertTest, EachSideClaimsAfterItsInterstitialAndAContinuationArrivingTwiceGrantsOnce) {
    const int32_t cash = Amount(FinanceType::Cash), nitro = Amount(FinanceType::Nitro);
    Click(Row(0).m_VipButtonClaim);
    Run(1.0);  // the ad break
    EXPECT_EQ(service.shown, std::vector<std::string>{"Claim_VIPbattlepass"});
    EXPECT_EQ(Amount(FinanceType::Nitro), nitro) << "nothing before the advert is over";
    // The first claim is still pending behind its open advert. This second click grants directly,
    // so the pending one later finds the reward already claimed.
    Click(Row(0).m_VipButtonClaim);  // within the cool-down: at once
    EXPECT_EQ(Amount(FinanceType::Nitro), nitro + 2);
    CloseAdverts();
    EXPECT_EQ(Amount(FinanceType::Nitro), nitro + 2) << "the late continuation grants nothing more";
    EXPECT_EQ(PassEvents("type_claim=_vip"), 1u);

    // Waiting one second past the interval makes the free claim show an advert of its own instead
    // of being granted at once.
    Run(Kestrun::IAAController::kDefaultAdInterval + 1.0);  // the cool-down is over
    Click(Row(0).m_NormalButtonClaim);
    Run(1.0);
    EXPECT_EQ(service.shown, (std::vector<std::string>{"Claim_VIPbattlepass", "Claim_Freebattlepass"}));
    EXPECT_EQ(Amount(FinanceType::Cash), cash);
    CloseAdverts();
    EXPECT_EQ(Amount(FinanceType::Cash), cash + 100);
    EXPECT_TRUE((*Progress().unlock_itemfree)[0]);
    EXPECT_FALSE(Shown(Row(0).m_NormalButtonClaim));
}

}  // namespace
