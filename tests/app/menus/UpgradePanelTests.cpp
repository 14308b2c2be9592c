/*
 * Runs the garage's upgrade panel inside the booted game and checks its effect on the player's
 * cash, the race body's level and the flow lock. The fixture starts the race scene, opens the
 * garage, switches it to upgrades and keeps pointers to the live state. A test then writes steps
 * and cash, calls OnShow so that the panel reads them, and lets game time run frame by frame.
 * Cinematics are ended by sending their clip events by hand, and adverts are granted through a
 * hook that a test installs for its own scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/support/GameFixture.h"
#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/AnimationEventReceiver.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Preview/GarageTransactionAnimation.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "menus/Garage/Upgrade/OfferInUpgradeView.h"
#include "menus/Garage/Upgrade/UpgradeManager.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Vehicle/VehicleBody.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/Finance/FinanceElementData.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"

namespace {

using engine::GameObject;
using menus::GarageViewHandle;
using state::FinanceType;
using View = state::GarageActiveData::ViewType;

// A rewarded advert granted at once.
class GrantingAds : public core::IRewardedAdsHook {
public:
    // The initialiser reads the current hook before the body installs this one, so previous holds
    // whatever was there before, possibly null.
    GrantingAds() : previous(core::RewardedAdsHook::Get()) { core::RewardedAdsHook::Install(this); }
    ~GrantingAds() override {
        core::RewardedAdsHook::Uninstall(this);
        if (previous) core::RewardedAdsHook::Install(previous);
    }
    // The reward callback runs inside the call, so a test can check the payout straight after the
    // click without running a frame. The placement is noted first, and an empty callback is
    // skipped.
    void ShowRewardAds(std::function<void()> actionDone, const std::string& position) override {
        placements.push_back(position);
        if (actionDone) actionDone();
    }
    bool IsViewRewardAds() const override { return false; }
    void SetIsViewRewardAds(bool) override {}

    core::IRewardedAdsHook* previous;
    std::vector<std::string> placements;
};

// The game run into the race scene and the upgrade panel switched to inside the garage, on the race body with
// the tables [501, 1001, 1502, 2002] for all three stats.
class UpgradePanelTest : public GameFixture {
protected:
    // The order matters: the scene has to run before the state assets and the garage are looked
    // up. A failed ASSERT here ends the set-up, and the test body is then not run, so tests use
    // the pointers without checking them.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(StartIntoRaceScene(), app::kRaceScene);
        Seconds(1);
        vehicle = engine::AssetDatabase::FindFirst<state::PlayerVehicle>();
        finance = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
        gamePlay = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
        ASSERT_TRUE(vehicle && finance && gamePlay);
        body = vehicle->GetGamePlayBody();
        // SetSteps dereferences the upgrade record unconditionally, so the record has to exist
        // before any test starts.
        vehicle->GenerateUpgradeDataIfNull(body);
        // One table for all three stats keeps the expected prices the same whichever row is used.
        // In the level-up test the second entry, 1001, shows as a price of 10 and the third, 1502,
        // as 15.
        for (std::vector<int32_t>* table :
             {&body->upgradeSpeedCost, &body->upgradeAccCost, &body->upgradeHandlingCost})
            *table = {501, 1001, 1502, 2002};
        Travion::GameCommand::Add<Travion::GarageElement>()
            .ActiveData(state::GarageActiveData{View::Garage, {}})
            .Build();
        Seconds(1);
        garage = GameObject::FindObjectOfType<GarageViewHandle>();
        ASSERT_NE(garage, nullptr);
        garage->ChangeToUpgrade();
        Seconds(1);
        upgrade = garage->Upgrade();
        ASSERT_NE(upgrade, nullptr);
    }

    // Time advances in whole frames of 0.02 s, so a wait can overshoot slightly. Checks around a
    // deadline therefore leave a margin on both sides.
    static void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.02) Frame(0.02);
    }
    // Writes the record directly, without paying and without telling the panel, which shows the
    // new steps only after OnShow. Steps count on across tiers: 2 completes the first tier, and
    // body level 3 with 4 in every stat is a fully upgraded car.
    void SetSteps(int32_t bodyLevel, int32_t speed, int32_t acceleration, int32_t handling) {
        state::UpgradeData& record = *body->upgradeData;
        record.bodyLevel = bodyLevel;
        record.maxSpeedLevel = speed;
        record.accelerationLevel = acceleration;
        record.handlingLevel = handling;
    }
    // Reaches the amount by adding or removing the difference through the finance calls. If the
    // cash already matches, neither call is made.
    void SetCash(int32_t amount) {
        const int32_t now = finance->GetFinanceElement(FinanceType::Cash)->Value();
        if (amount > now) finance->IncreaseFinance(FinanceType::Cash, amount - now, "test", "debug");
        if (amount < now) finance->DecreaseFinance(FinanceType::Cash, now - amount, "test", "debug");
    }
    int32_t Cash() const { return finance->GetFinanceElement(FinanceType::Cash)->Value(); }
    static bool Locked() { return Travion::TravionRuntimeController::isLock(); }
    // A clip event as the cinematic's clip player sends it.
    void FireClipEvent(const char* function) const {
        engine::AnimationEvent event;
        event.functionName = function;
        engine::AnimationEventReceiver::Dispatch(*upgrade->m_Animation->m_GarageAnimation->gameObject(),
                                                 event);
    }
    // A null component counts as not shown, and so does an active object under an inactive parent.
    static bool Shown(const engine::Component* component) {
        return component && component->gameObject()->activeInHierarchy();
    }

    // These pointers are borrowed from the running game and filled in SetUp; the fixture deletes
    // none of them.
    state::PlayerVehicle* vehicle = nullptr;
    state::FinanceDataSO* finance = nullptr;
    state::GamePlayDataSO* gamePlay = nullptr;
    // Read once in SetUp and not refreshed, so it still names the starting car after a purchase
    // has changed the raced one.
    state::VehicleBodyDataSO* body = nullptr;
    GarageViewHandle* garage = nullptr;
    menus::UpgradeManager* upgrade = nullptr;
};

TEST_F(UpgradePanelTest, TheLastMissingStepLevelsTheBodyUpASecondLaterUnderTheFlowLock) {
    // Two stats already stand at the first tier's maximum of 2, so one speed step is all that is
    // missing.
    SetSteps(1, 1, 2, 2);
    SetCash(1000);
    upgrade->OnShow(false);
    Seconds(0.7);  // the rows' bars move
    menus::UpgradeOptionView* speed = upgrade->optionViewMaxSpeed.Get();
    EXPECT_EQ(speed->m_Price->text(), "10<sprite=0>");
    EXPECT_FALSE(Locked()) << "two rows at their maximum are not enough";

    speed->OnClick_Upgrade();
    EXPECT_EQ(body->upgradeData->maxSpeedLevel, 2);
    EXPECT_EQ(Cash(), 990);
    EXPECT_TRUE(Locked()) << "the level-up has started";
    // 0.9 s stops short of the one-second delay, and the next 0.2 s carries the total to 1.1 s,
    // just past it.
    Seconds(0.9);
    EXPECT_EQ(body->BodyLevel(), 1) << "it waits a second";
    Seconds(0.2);
    EXPECT_EQ(body->BodyLevel(), 2);
    EXPECT_TRUE(Shown(upgrade->m_Animation.Get())) << "the level-up cinematic plays";
    EXPECT_TRUE(Locked());

    FireClipEvent("RaiseEvent2");  // the clip's level change
    menus::VehiclePreview* preview = garage->GaragePreview();
    auto* model = preview->vehicleBodyContainer->gameObject()->GetComponent<race::VehicleBody>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(preview->CurrentMeshFilter()->sharedMesh(), model->meshRenderers.front().meshLevel2.Get());
    FireClipEvent("RaiseEvent");  // the clip's end
    EXPECT_FALSE(Locked());
    Seconds(0.7);
    EXPECT_EQ(speed->m_Price->text(), "15<sprite=0>") << "the next tier's first step";
    // The stat itself is at step 2, but the first tier used up both of those steps, so the row
    // starts again at 0 of 2.
    EXPECT_EQ(speed->m_LevelAmount->text(), "<color=#ffffff>0</color>/2");
    EXPECT_FALSE(speed->OptionIsMax());
    // Longer than the level-up delay, so a second, unwanted level-up would have shown by now.
    Seconds(1);
    EXPECT_EQ(body->BodyLevel(), 2) << "one level per completed tier";
}

TEST_F(UpgradePanelTest, TheLevelUpCheckWaitsUntilAllThreeRowsHaveRefreshed) {
    // Every car owned: no offers, so a fully upgraded car shows its three full rows.
    for (state::VehicleBodyDataSO* car :
         engine::AssetDatabase::FindFirst<state::VehicleBodyDatabase>()->_database)
        gamePlay->Vehicle()->UnlockBody(car->id);
    SetSteps(3, 4, 4, 4);
    upgrade->OnShow(false);
    ASSERT_TRUE(upgrade->_commonUpgradeView->activeSelf());
    ASSERT_TRUE(upgrade->optionViewHandling->OptionIsMax());
    upgrade->OnShow(false);
    EXPECT_EQ(menus::UpgradeManager::CurrentOpenViewWithMaxOption(), 2)
        << "two showings with every stat at maximum";
    // Called directly without choosing another car, so the reset must come from this call alone.
    vehicle->OnBodyChange();
    EXPECT_EQ(menus::UpgradeManager::CurrentOpenViewWithMaxOption(), 0)
        << "a new race body starts the count again";

    // Speed complete, the others not: the rows still showing the old maxima must not start a level-up.
    SetSteps(1, 2, 0, 0);
    // The rows last showed 4, 4, 4. If the check ran after the first row's refresh, it would meet
    // the two old maxima beside the finished speed row and take the tier for complete.
    upgrade->OnShow(false);
    // Outlasts the one-second delay, so a level-up started by mistake would be visible in the body
    // level.
    Seconds(1.5);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(body->BodyLevel(), 1);
    EXPECT_EQ(menus::UpgradeManager::CurrentOpenViewWithMaxOption(), 0);
}

TEST_F(UpgradePanelTest, AFullyUpgradedCarShowsThreeOffersByCostAndASecondPreviewTapReturnsToThePlayersCar) {
    SetSteps(3, 4, 4, 4);
    SetCash(1000);
    upgrade->OnShow(false);
    menus::OfferInUpgradeView* offers = upgrade->_offerInUpgradeView.Get();
    ASSERT_TRUE(Shown(offers));
    EXPECT_FALSE(upgrade->_commonUpgradeView->activeSelf()) << "only the offers";
    std::vector<std::string> ids;
    for (const state::VehicleBodyDataSO* offer : offers->Bodies()) ids.push_back(offer->id);
    // The nearest car above the cash plus 250, the dearest car and the advert car, cheapest first.
    EXPECT_EQ(ids, (std::vector<std::string>{"car_04", "car_02", "car_13"}));
    EXPECT_TRUE(offers->_body3UnlockAds->activeSelf()) << "the advert car fills the advert widget";
    EXPECT_EQ(offers->_body3UnlockCost->text(), "<sprite=0> 0/3");
    // With 1000 cash the nearest car has to cost more than 1250, which car_02 does at 1500.
    EXPECT_EQ(offers->_offerContent[1].amount->text(), "1500 <sprite=0>");

    offers->OnClick_Preview(2);
    EXPECT_EQ(vehicle->GetGarageBody()->id, "car_13");
    EXPECT_TRUE(offers->_backToPlayerCarButton->activeSelf());
    // Tapping the index already in preview cancels it: the garage body goes back to the player's
    // car and the index to -1, meaning no preview.
    offers->OnClick_Preview(2);
    EXPECT_EQ(vehicle->GetGarageBody(), body);
    EXPECT_EQ(offers->CurrentPreviewIndex(), -1);
    EXPECT_FALSE(offers->_backToPlayerCarButton->activeSelf());
}

TEST_F(UpgradePanelTest, AnOfferIsBoughtForCashOrAdvertsAndBecomesTheCar) {
    SetSteps(3, 4, 4, 4);
    SetCash(1000);
    upgrade->OnShow(false);
    menus::OfferInUpgradeView* offers = upgrade->_offerInUpgradeView.Get();
    // The purchases below go by index, so the position of the cash offer is pinned first.
    ASSERT_EQ(offers->Bodies()[1]->id, "car_02");

    offers->OnClick_Purchase(1);
    EXPECT_EQ(Cash(), 1000) << "1500 is more than the player has";
    EXPECT_FALSE(offers->Bodies()[1]->IsUnlock(nullptr));
    // Now the 1500 can be paid, which leaves 2000 - 1500 = 500.
    SetCash(2000);
    offers->OnClick_Purchase(1);
    Seconds(0.1);
    EXPECT_EQ(Cash(), 500);
    EXPECT_TRUE(offers->Bodies()[1]->IsUnlock(nullptr));
    EXPECT_EQ(vehicle->GetGamePlayBody()->id, "car_02") << "the bought car is raced";
    EXPECT_FALSE(offers->_offerContent[1].btnUnlock->activeSelf());
    EXPECT_TRUE(Locked()) << "the new-body cinematic plays";
    // Ends the new-body cinematic by hand, so the advert purchases begin after it rather than
    // during it.
    FireClipEvent("RaiseEvent");
    Seconds(1);

    // Installed only now, so the cash purchase above ran without this hook.
    GrantingAds ads;
    for (int watched = 1; watched <= 3; ++watched) {
        offers->OnClick_Purchase(0);
        // The counter is read after the first two adverts only, since the third unlocks the car.
        if (watched < 3) {
            EXPECT_EQ(offers->_body3UnlockCost->text(), "<sprite=0> " + std::to_string(watched) + "/3");
        }
    }
    EXPECT_EQ(ads.placements, (std::vector<std::string>(3, "buy_vehicle")));
    EXPECT_TRUE(offers->Bodies()[0]->IsUnlock(nullptr)) << "owned with the third advert";
}

TEST_F(UpgradePanelTest, RepeatedFreeCashAdvertsPayTheSameAmount) {
    GrantingAds ads;
    const int32_t before = Cash();
    upgrade->OnClick_WatchRewardedAds();
    // Leaves time between the two adverts, so the second is a fresh claim. Each pays 300, which
    // makes 600 together.
    Seconds(0.5);
    upgrade->OnClick_WatchRewardedAds();
    EXPECT_EQ(Cash(), before + 600);
    EXPECT_EQ(upgrade->freeCashAmount->text(), "+300");
    EXPECT_EQ(ads.placements, (std::vector<std::string>(2, "upgrade_bonus_cash")));
}

}  // namespace
