/*
 * Opens the garage over the running race scene and checks its panels, its rewards, its tutorial
 * and how it gives the screen back to the race. Two selections matter throughout: the garage
 * selection, which changes while the player browses, and the gameplay selection, which the race
 * uses and which is committed on closing or on a purchase. While the garage is shown, the race is
 * hidden by deactivating the director's listed objects and clearing the camera's culling mask. The
 * tests act through the view handle or scripted keys, then run frames so that animations and
 * releases can finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Scenes.h"
#include "app/support/GameFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "flow/ElementScripts/GameTutorialElement.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "menus/Garage/ButtonVehicleOption.h"
#include "menus/Garage/GarageListView.h"
#include "menus/Garage/GarageManager.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Preview/GarageTransactionAnimation.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "menus/Garage/Upgrade/UpgradeManager.h"
#include "menus/Tutorial/GameTutorialManager.h"
#include "menus/Tutorial/TutorialActiveData.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Track/LevelRoadMap.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Garage/VehicleArchivedData.h"
#include "state/Seams/GarageRewardHook.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace {

using engine::GameObject;
using menus::GarageViewHandle;
using View = state::GarageActiveData::ViewType;

// The game run on the platform fakes into the race scene, the garage opened over it as the home screen,
// the end-of-race chain and the economy hub open it.
class GarageElementTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Installed before the game starts, so that the whole run reads its keys from the script.
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        ASSERT_EQ(StartIntoRaceScene(), app::kRaceScene);
        Seconds(1);
        director = GameObject::FindObjectOfType<race::GamePlayManager>();
        ASSERT_NE(director, nullptr);
        vehicle = engine::AssetDatabase::FindFirst<state::PlayerVehicle>();
        gamePlay = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
        ASSERT_TRUE(vehicle && gamePlay);
        // Saved before any garage opens, because hiding the race sets the mask to 0 and
        // RaceRestored compares with this value. It must not be 0 itself, or hidden and restored
        // would look the same.
        raceMask = director->MainCamera()->cullingMask();
        ASSERT_NE(raceMask, 0);
    }

    // Advances the game in steps of 20 ms, so 0.3 s takes about 15 frames.
    static void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.02) Frame(0.02);
    }
    // Requests the garage with the given view and no tutorial, then waits a second for it to come
    // up. The result is null if it is not active by then, so the tests assert on it.
    GarageViewHandle* Open(View view) {
        Travion::GameCommand::Add<Travion::GarageElement>()
            .ActiveData(state::GarageActiveData{view, {}})
            .Build();
        Seconds(1);
        return Handle();
    }
    // A garage that exists but is inactive or disabled counts as closed, so null means "not on
    // screen" however the element was released.
    static GarageViewHandle* Handle() {
        GarageViewHandle* handle = GameObject::FindObjectOfType<GarageViewHandle>();
        return handle && handle->isActiveAndEnabled() ? handle : nullptr;
    }
    // Hidden takes both halves: no listed object is active and the camera draws no layer. Empty
    // entries in the list are skipped.
    bool RaceHidden() const {
        for (const auto& object : director->m_HideObject)
            if (object && object->activeSelf()) return false;
        return director->MainCamera()->cullingMask() == 0;
    }
    // This is more than the opposite of RaceHidden. If some objects are back while others are not,
    // both return false. The camera must also be enabled and have its old mask.
    bool RaceRestored() const {
        for (const auto& object : director->m_HideObject)
            if (object && !object->activeSelf()) return false;
        return director->MainCamera()->cullingMask() == raceMask && director->MainCamera()->enabled();
    }
    // Looks at the whole hierarchy, so a panel that is active itself but sits under an inactive
    // parent is not shown. Null counts as not shown.
    static bool Shown(const engine::Component* component) {
        return component && component->gameObject()->activeInHierarchy();
    }
    void PressBack() {
        // The key is scheduled for the next frame, because the current one has already been run.
        // The second that follows leaves time for the garage to react and close.
        input->KeyPress(engine::Time::frameCount() + 1, engine::KeyCode::Escape);
        Seconds(1);
    }
    // A body the player does not own yet, unlocked as the economy hub unlocks it.
    state::VehicleBodyDataSO* UnlockNewBody() {
        auto* database = engine::AssetDatabase::FindFirst<state::VehicleBodyDatabase>();
        for (state::VehicleBodyDataSO* body : database->_database) {
            // Takes the first body that is still locked and skips those already owned. If every
            // body is owned the result is null, which the tests assert against.
            if (body->IsUnlock(nullptr)) continue;
            gamePlay->Vehicle()->UnlockBody(body->id);
            return body;
        }
        return nullptr;
    }

    // Shared with engine::Input, so that a test can add key presses while the game reads them.
    std::shared_ptr<engine::ScriptedInputSource> input;
    // This pointer and the two below are looked up in SetUp and belong to the scene or the asset
    // database, not to the fixture.
    race::GamePlayManager* director = nullptr;
    state::PlayerVehicle* vehicle = nullptr;
    state::GamePlayDataSO* gamePlay = nullptr;
    int32_t raceMask = 0;  // the race camera's own mask
};

TEST_F(GarageElementTest, TheGarageHidesTheRaceWhileShownAndCommitsTheOwnedSelectionWhenClosed) {
    GarageViewHandle* garage = Open(View::Garage);
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(GarageViewHandle::IsShow());
    EXPECT_TRUE(RaceHidden());
    EXPECT_TRUE(Shown(garage->Garage()));
    EXPECT_FALSE(Shown(garage->Upgrade()));
    // The break point depends on the panel: 0.55 for the garage, 0.5 for the upgrade view, as the
    // later tests show.
    EXPECT_FLOAT_EQ(garage->uiBreakPoint->anchorMin().y, 0.55f);
    menus::GarageListView* list = garage->Garage()->ListView();
    EXPECT_EQ(list->CurrentTabView(), menus::GarageTabView::BODY);
    EXPECT_GT(list->VisibleCount(), 1);

    // Kept to prove that the selection used by the race does not move until the garage closes.
    state::VehicleBodyDataSO* before = vehicle->GetGamePlayBody();
    state::VehicleBodyDataSO* owned = UnlockNewBody();
    ASSERT_NE(owned, nullptr);
    vehicle->SetGarageBody(owned, false);
    EXPECT_EQ(vehicle->GetGamePlayBody(), before)
        << "picking in the garage changes only the garage selection";

    // The back key in the garage panel closes the whole garage, and this is what commits the body
    // picked above.
    PressBack();
    EXPECT_EQ(Handle(), nullptr);
    EXPECT_FALSE(GarageViewHandle::IsShow());
    EXPECT_TRUE(RaceRestored());
    EXPECT_EQ(vehicle->GetGamePlayBody(), owned) << "committed by the return to the race scene";
}

TEST_F(GarageElementTest, ThePanelsSwitchUnderTheShieldAndTheBackKeyReturnsToTheGaragePanel) {
    GarageViewHandle* garage = Open(View::Garage);
    ASSERT_NE(garage, nullptr);
    garage->ChangeToUpgrade();
    // Checked without running a frame, so the shield has to go up within ChangeToUpgrade itself.
    // Otherwise a second tap could arrive during the switch.
    EXPECT_TRUE(Travion::LoadingController::instance()->controllers[0]->isShow()) << "input shielded";
    Seconds(1);
    EXPECT_FALSE(Travion::LoadingController::instance()->controllers[0]->isShow());
    EXPECT_EQ(garage->ActiveData().viewType, View::Upgrade);
    EXPECT_TRUE(Shown(garage->Upgrade()));
    EXPECT_FALSE(Shown(garage->Garage()));
    EXPECT_FLOAT_EQ(garage->uiBreakPoint->anchorMin().y, 0.5f);

    // A repeated call while the upgrade panel is already up must not toggle back to the garage
    // panel.
    garage->ChangeToUpgrade();
    Seconds(1);
    EXPECT_TRUE(Shown(garage->Upgrade())) << "the upgrade button does nothing while the upgrade panel shows";

    PressBack();
    // Compares with the first pointer, so a garage that was closed and opened again would not
    // pass.
    ASSERT_EQ(Handle(), garage) << "the back key in the upgrade panel stays in the garage";
    EXPECT_EQ(garage->ActiveData().viewType, View::Garage);
    EXPECT_TRUE(Shown(garage->Garage()));
    EXPECT_FALSE(Shown(garage->Upgrade()));
    EXPECT_FLOAT_EQ(garage->uiBreakPoint->anchorMin().y, 0.55f);
}

TEST_F(GarageElementTest, AfterARaceTheTapToContinueActsOnceAndTheChainGoesOn) {
    director->m_CurrentLevelCompletedStep = -1;  // the garage is the chain's last step
    // A Ref and not a raw pointer, because the test ends by asking whether the level still exists.
    // The Ref turns false once the level is destroyed.
    const engine::Ref<race::LevelRoadMap> level = director->currentRoadMap;
    ASSERT_TRUE(level);
    GarageViewHandle* garage = Open(View::UpgradeGamePlay);
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(Shown(garage->Upgrade()));
    EXPECT_FALSE(Shown(garage->Garage()));
    EXPECT_FLOAT_EQ(garage->uiBreakPoint->anchorMin().y, 0.5f);
    EXPECT_FLOAT_EQ(garage->Upgrade()->GetComponent<engine::RectTransform>()->anchorMin().y, 0.0f)
        << "slid in from below the screen";
    EXPECT_TRUE(RaceHidden());
    engine::Transform* car = garage->GaragePreview()->vehicle->transform();
    // The starting depth, against which the drive-out is measured. The car has to gain more than 1
    // unit in the first 0.3 s.
    const float parked = car->localPosition().z;
    garage->OnClick_TapToContinue();
    // The second tap comes before any frame has run, as in a quick double tap, and must not start
    // the exit again.
    garage->OnClick_TapToContinue();
    // Shorter than the 0.35 s after which the race returns, so the car is already moving while the
    // race is still hidden. The further 1.2 s below take the total to 1.5 s, well past that point.
    Seconds(0.3);
    EXPECT_GT(car->localPosition().z, parked + 1.0f) << "the car drives out";
    EXPECT_FALSE(RaceRestored()) << "the race scene returns 0.35 s after the car left";
    Seconds(1.2);
    EXPECT_EQ(Handle(), nullptr);
    EXPECT_TRUE(RaceRestored());
    EXPECT_FALSE(level) << "the chain's end cleared the level to load the next";
}

TEST_F(GarageElementTest, TheBackKeyIsIgnoredWhileAReward) {
    GarageViewHandle* garage = Open(View::Reward);
    ASSERT_NE(garage, nullptr);
    // With the Reward view the same key that closes the garage elsewhere must leave both the
    // garage and the hidden race as they are.
    PressBack();
    EXPECT_EQ(Handle(), garage);
    EXPECT_TRUE(RaceHidden());
}

TEST_F(GarageElementTest, ARewardAtActivationIsRevealedAndClosesTheGarageWithTheCarCommitted) {
    state::VehicleBodyDataSO* won = UnlockNewBody();
    ASSERT_NE(won, nullptr);
    // The call returns false when no garage can reveal the reward at once. The reward then stays
    // pending, which HasReward reports, and the next activation takes it up.
    EXPECT_FALSE(state::GarageRewardHook::Get()->RewardVehicleData(won)) << "the garage is not on screen";
    EXPECT_TRUE(GarageViewHandle::HasReward().hasReward);
    GarageViewHandle* garage = Open(View::Reward);
    ASSERT_NE(garage, nullptr);
    EXPECT_FALSE(GarageViewHandle::HasReward().hasReward) << "cleared once the reveal has started";
    // Called by hand to finish the reveal at a known moment. Closing the garage and committing the
    // car depend on it.
    garage->garageTransactionAnimation->CloseAnimation();  // the clip's end
    Seconds(1);
    EXPECT_EQ(Handle(), nullptr);
    EXPECT_TRUE(RaceRestored());
    EXPECT_EQ(vehicle->GetGamePlayBody(), won);
}

TEST_F(GarageElementTest, ARewardWonWhileTheGarageIsOpenIsRevealedAtRefocusAndTheListSelectsIt) {
    GarageViewHandle* garage = Open(View::Garage);
    ASSERT_NE(garage, nullptr);
    // An element laid over the garage takes the focus away from it. Releasing it further down
    // gives the focus back, and this is the moment at which the waiting reward is revealed.
    Travion::GameCommand::Add<Travion::GameTutorialElement>().ActiveData(menus::TutorialActiveData{}).Build();
    Seconds(0.5);
    state::VehicleBodyDataSO* won = UnlockNewBody();
    ASSERT_NE(won, nullptr);
    // True here, in contrast to the test above, because the garage is already on screen although
    // another element covers it.
    EXPECT_TRUE(state::GarageRewardHook::Get()->RewardVehicleData(won)) << "the garage is on screen";
    Travion::GameCommand::Release<Travion::GameTutorialElement>().Build();
    Seconds(1.5);
    // The pending reward has to be gone by now, or the next refocus would reveal it a second time.
    EXPECT_FALSE(GarageViewHandle::HasReward().hasReward);
    garage->garageTransactionAnimation->CloseAnimation();
    Seconds(1);
    ASSERT_EQ(Handle(), garage) << "a reveal at refocus keeps the garage open";
    // The garage stays open here, so it is the garage selection that is checked and not the one
    // used by the race.
    EXPECT_EQ(vehicle->GetGarageBody(), won);
    menus::GarageListView* list = garage->Garage()->ListView();
    menus::ButtonVehicleOption* selected = nullptr;
    // Inactive cells are passed over, since they can remain in the list without being shown. The
    // match must be both selected and unlocked.
    for (menus::ButtonVehicleOption* cell : list->Buttons())
        if (cell->gameObject()->activeSelf() && cell->IsSelected() && cell->IsUnlock()) selected = cell;
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Data(), won);
}

TEST_F(GarageElementTest, TheWheelTutorialFocusesTheTabThenAnOwnedWheelAndPutsItOn) {
    auto* wheels = engine::AssetDatabase::FindFirst<state::VehicleWheelDatabase>();
    state::VehicleWheelDataSO* spare = nullptr;
    // The loop runs to the end, but the test on spare keeps the first locked wheel it finds.
    for (state::VehicleWheelDataSO* wheel : wheels->_database)
        if (!wheel->IsUnlock(nullptr) && !spare) spare = wheel;
    ASSERT_NE(spare, nullptr);
    // Unlocked before the garage opens, so that the wheel tutorial has an owned wheel to point at.
    gamePlay->Vehicle()->UnlockWheel(spare->id);
    Travion::GameCommand::Add<Travion::GarageElement>()
        .ActiveData(state::GarageActiveData{View::Garage, state::GarageActiveData::TutorialType::Wheel})
        .Build();
    Seconds(2);
    GarageViewHandle* garage = Handle();
    ASSERT_NE(garage, nullptr);
    auto* focus = GameObject::FindObjectOfType<menus::GameTutorialManager>();
    ASSERT_NE(focus, nullptr) << "the tab is focused";
    // Focusing the tab does not switch it. The list stays on the bodies until the focus is
    // clicked.
    EXPECT_EQ(garage->Garage()->CurrentTabView(), menus::GarageTabView::BODY);
    focus->OnPointClick();
    Seconds(2);
    EXPECT_EQ(garage->Garage()->CurrentTabView(), menus::GarageTabView::WHEEL);
    // The focused cell is recognised by its pivot: the tutorial moves it to the centre (0.5, 0.5),
    // while a cell normally has (0.5, 0.75), as the end of this test checks.
    menus::ButtonVehicleOption* target = nullptr;
    for (menus::ButtonVehicleOption* cell : garage->Garage()->ListView()->Buttons())
        if (cell->RectTransform()->pivot() == engine::Vector2{0.5f, 0.5f}) target = cell;
    ASSERT_NE(target, nullptr) << "an owned wheel is focused, re-pivoted in place";
    EXPECT_EQ(target->Data(), spare);
    // Looked up again for the second focus, instead of reusing the pointer from the tab's focus.
    focus = GameObject::FindObjectOfType<menus::GameTutorialManager>();
    ASSERT_NE(focus, nullptr);
    focus->OnPointClick();
    Seconds(3);
    garage->garageTransactionAnimation->CloseAnimation();
    Seconds(1);
    // After the tutorial the cell must have its usual pivot back, and the wheel it stands for must
    // be the one put on in the garage.
    EXPECT_EQ(target->RectTransform()->pivot(), (engine::Vector2{0.5f, 0.75f}));
    EXPECT_EQ(vehicle->GetGarageWheel(), spare);
}

TEST_F(GarageElementTest, ACarBoughtInTheListBecomesTheRaceCarWhileTheGarageStaysOpen) {
    // Set before the garage opens, so that the list is built for this level. The search below
    // accepts bodies that need level 2 or less.
    gamePlay->Data()->SetLevel(2);
    GarageViewHandle* garage = Open(View::Garage);
    ASSERT_NE(garage, nullptr);
    menus::ButtonVehicleOption* offer = nullptr;
    // Finds the first visible cell whose item is still locked, is sold for cash and is within
    // reach of the player's level.
    for (menus::ButtonVehicleOption* cell : garage->Garage()->ListView()->Buttons())
        if (!offer && cell->gameObject()->activeSelf() && cell->Data() && !cell->IsUnlock() &&
            cell->Data()->unlockType == state::VehicleUnlockType::CASH && cell->Data()->levelUnlock <= 2)
            offer = cell;
    ASSERT_NE(offer, nullptr);
    // The cast holds because the garage opens on the body tab, so the cells in the list stand for
    // bodies.
    auto* body = static_cast<state::VehicleBodyDataSO*>(offer->Data());
    auto* finance = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
    // Adds the full price to whatever the player already has, so the purchase cannot fail for lack
    // of cash.
    finance->IncreaseFinance(state::FinanceType::Cash, body->unlockCost, "test", "debug");
    offer->UnlockButtonClick();
    // No frame runs between the click and these checks, so the purchase has to unlock the body and
    // make it the race car at once. Merely picking an owned body leaves the race car alone until
    // the garage closes.
    EXPECT_TRUE(body->IsUnlock(nullptr));
    EXPECT_EQ(vehicle->GetGamePlayBody(), body);
    // Leaves time for the reveal to start before it is ended by hand. Unlike a reward at
    // activation, its end must not close the garage.
    Seconds(4);
    garage->garageTransactionAnimation->CloseAnimation();
    Seconds(1);
    EXPECT_EQ(Handle(), garage) << "a body bought in the list keeps the garage open";
    EXPECT_TRUE(RaceHidden());
}

}  // namespace
