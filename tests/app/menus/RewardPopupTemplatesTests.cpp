#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/menus/RewardChestPopupTemplate.h"
#include "app/support/GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizationDatabase.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "flow/ElementScripts/PopupGiftElement.h"
#include "flow/ElementScripts/PopupRewardChestElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Chest/PopupRewardChestManager.h"
#include "menus/Gift/GiftItemManager.h"
#include "platform/localization/LocalizationTablesFile.h"
#include "race/GamePlay/GamePlayManager.h"

namespace {

using engine::GameObject;

// A director whose end-of-race chain only counts its calls.
class CountingDirector : public race::GamePlayManager {
public:
    // The base implementation is not called, so nothing of the real chain runs and the count is
    // the sole effect.
    void HandleCompleted() override { ++completed; }
    int completed = 0;
};

// The game run on the platform fakes into the race scene, where the end-of-race popups open from their
// element keys with a counting director.
class RewardPopupTemplatesTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(StartIntoRaceScene(), app::kRaceScene);
        Frames(5);
        GameObject* holder = GameObject::Create("CountingDirector");
        // The holder is switched off before the component is added, so the director joins an
        // inactive object; the tests need it just as the receiver of HandleCompleted.
        holder->SetActive(false);
        director = holder->AddComponent<CountingDirector>();
    }
    template <class Element, class Popup>
    Popup* Open() {
        // The pointer is cast to the base class so that the popup's data is passed as a
        // GamePlayManager pointer, not as the test's own type. The result is null if no popup of
        // the requested type is found after ten frames.
        Travion::GameCommand::Add<Element>()
            .ActiveData(static_cast<race::GamePlayManager*>(director))
            .Build();
        Frames(10);
        return GameObject::FindObjectOfType<Popup>();
    }
    static void Seconds(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.02) Frame(0.02);
    }

    CountingDirector* director = nullptr;
};

TEST_F(RewardPopupTemplatesTest, TheChestPopupHasItsChestsArtworkAndStatesAndItsWayOutContinuesTheChain) {
    auto* popup = Open<Travion::PopupRewardChestElement, menus::PopupRewardChestManager>();
    ASSERT_NE(popup, nullptr);
    // These references are asserted up front because the steps below dereference some of them, and
    // a missing one should fail by name instead of crashing.
    ASSERT_TRUE(popup->m_FinanceData && popup->m_EconomicEventChannel && popup->m_GameInfoData &&
                popup->featureData && popup->_playerVehicle);
    ASSERT_TRUE(popup->m_AnimationCash && popup->m_TapToContinue && popup->m_SpecialPrize &&
                popup->showAnimation && popup->hideAnimation);
    for (size_t i = 0; i < popup->m_AnimatorChest.size(); ++i) {
        engine::Animator* chest = popup->m_AnimatorChest[i].Get();
        ASSERT_NE(chest, nullptr);
        EXPECT_TRUE(chest->HasState(0, engine::Animator::StringToHash("open")));
        const engine::Image* art = chest->gameObject()->GetComponent<engine::Image>();
        ASSERT_NE(art->sprite(), nullptr) << "the chest artwork";
        EXPECT_EQ(art->sprite()->textureName(), "reward_popups");
        // The clickable Button sits on the parent of the free-view object, not on the object
        // itself, which is why the click below also goes through the parent.
        EXPECT_NE(
            popup->m_ViewFreeButton[i]->transform()->parent()->gameObject()->GetComponent<engine::Button>(),
            nullptr);
    }
    Seconds(0.5);
    popup->m_ViewFreeButton[0]
        ->transform()
        ->parent()
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick.Raise();
    // The count falls when the open clip ends, not at the click: 0.4 s after it there are still 6
    // chests, and by 2.4 s there are 5.
    Seconds(0.4);
    EXPECT_EQ(popup->m_CurrentCountChest, 6) << "the open clip plays first";
    Seconds(2.0);
    EXPECT_EQ(popup->m_CurrentCountChest, 5) << "the open clip ends";
    ASSERT_TRUE(popup->m_TapToContinue->gameObject()->activeSelf());
    popup->m_TapToContinue->m_Button->onClick.Raise();
    Seconds(1.0);
    EXPECT_EQ(GameObject::FindObjectOfType<menus::PopupRewardChestManager>(), nullptr);
    // Exactly one call is expected; a popup that continued the chain both on the tap and on
    // closing would give 2.
    EXPECT_EQ(director->completed, 1);
}

TEST_F(RewardPopupTemplatesTest, TheGiftPopupFillsItsMeterAndClosesBelowFullContinuingTheChain) {
    auto* popup = Open<Travion::PopupGiftElement, menus::GiftItemManager>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameInfoData && popup->economicChannel && popup->featureData && popup->financeData);
    ASSERT_TRUE(popup->giftProgress && popup->textAmount && popup->imageReward && popup->buttonReward &&
                popup->buttonRewardFree && popup->cash && popup->cashAmount && popup->tapToContinue);
    EXPECT_EQ(popup->giftProgress->type(), engine::Image::Type::Filled);
    // No input is sent: below a full meter the popup has to close and continue the chain by itself
    // within this time.
    Seconds(2.5);
    EXPECT_EQ(GameObject::FindObjectOfType<menus::GiftItemManager>(), nullptr);
    EXPECT_EQ(director->completed, 1);
}

// A plain TEST, since reading the tables into a local database needs neither the game nor the
// fixture.
TEST(RewardPopupContentTest, EveryLocaleHasThePopupsTexts) {
    engine::LocalizationDatabase database;
    ASSERT_TRUE(
        platform::LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization", database));
    for (const engine::Locale* locale : database.Locales())
        for (const char* entry : {"reward_chest_title", "reward_chest_prize", "progress_gift_title", "claim"})
            EXPECT_TRUE(database.FindString(locale->code, "KestrunString", entry))
                << locale->code << " " << entry;
}

}  // namespace
