/*
 * Drives the booster popup through its ways out (the free item, the rewarded advert, the store
 * pack and the refusal) and checks the stock, save requests and reward screens that follow. Open()
 * sends an item type through the flow and keeps the popup it finds there. The free flags in
 * gamePlay decide between the free view and the paid offers, so tests set them before opening. The
 * last tests cover which booster a level suggests and that the race waits for the popup to close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Seams/RewardedAdsHook.h"
#include "core/support/ScriptedRewardedAds.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "flow/ElementScripts/PopupSuggestElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Popups/Suggest/PopupSuggestManager.h"
#include "menus/Popups/Suggest/SuggestBeforeRace.h"
#include "menus/Reward/RewardManager.h"
#include "menus/support/MenusFixture.h"
#include "platform/store/FakeStorePurchases.h"
#include "race/HUD/GamePlayView.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/Manager/GameManager.h"

using core::ItemType;
using menus::PopupSuggestManager;
using state::FinanceType;

namespace {

class PopupSuggestManagerTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        hub = ShippedStoreHub();
        products = hub->storeConfig;
        fakes.store->SetPrice("nitro_pack", "$1.99");
        // The two prices differ, so a shield offer that showed the nitro pack's price would fail
        // the check for "$2.49".
        fakes.store->SetPrice("shield_pack", "$2.49");
        StartFlow();
        // The hook gets the address of a fixture member, so TearDown has to uninstall it before
        // the fixture is destroyed.
        core::RewardedAdsHook::Install(&ads);
        state::GameManager::ForceSaveGameData().Add([this](int32_t type) { saves.push_back(type); });
        Travion::FlowObservable::Event<Travion::RewardElement>()->OnActiveWithData.Add(
            [this](const std::any& data) {
                // The pointer form of any_cast gives null for data of another type instead of
                // throwing, so such data is skipped.
                if (const auto* sent = std::any_cast<state::RewardSendData>(&data))
                    rewardScreens.push_back(*sent);
            });
    }
    void TearDown() override {
        core::RewardedAdsHook::Uninstall(&ads);
        // This callback is static and outlives the test. The shield test stores a lambda in it
        // that refers to a local vector, so it must be emptied here.
        race::GamePlayView::remindShield() = nullptr;
        MenusFixture::TearDown();
    }
    // Returns void because ASSERT_NE leaves its function with a plain return. The popup is found
    // through the flow, so the second of running time has to come first.
    void Open(ItemType type) {
        Travion::GameCommand::Add<Travion::PopupSuggestElement>().ActiveData(type).Build();
        Run(1.0);
        ASSERT_NE(ScreenOf<Travion::PopupSuggestElement>(), nullptr);
        popup = ScreenOf<Travion::PopupSuggestElement>()->GetComponent<PopupSuggestManager>();
        instance = popup->gameObject();
    }
    // Asks the Ref and not the popup pointer: once the popup is destroyed the Ref tests false,
    // while the raw pointer would dangle.
    bool Shown() const { return instance && instance->activeInHierarchy(); }
    int32_t Amount(FinanceType type) const { return finance->GetFinanceElement(type)->Value().Value(); }
    static bool Active(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    // Visible is not enough: the button must also accept taps.
    bool NoThanksReady() const {
        const auto* tap = popup->m_TapToNoThank.Get();
        return tap->gameObject()->activeSelf() && tap->m_Button->interactable();
    }

    state::StoreConfigDatabase* products = nullptr;
    state::EconomicEventChannelSO* hub = nullptr;
    ScriptedRewardedAds ads;
    std::vector<int32_t> saves;
    std::vector<state::RewardSendData> rewardScreens;
    // Usable only while the popup from the last Open() exists; afterwards only instance may be
    // asked.
    PopupSuggestManager* popup = nullptr;
    engine::Ref<engine::GameObject> instance;
};

// Taking the free nitro sets FreeNitro, and that flag alone turns the second opening into the paid
// offer. The free view has no refusal button, the paid one does.
TEST_F(PopupSuggestManagerTest, TheFirstNitroIsFreeAndTheNextOfferSellsIt) {
    Open(ItemType::Nitro);
    EXPECT_EQ(popup->m_TitleTxt->TableEntryReference(), "get_nitro");
    EXPECT_TRUE(Active(popup->m_Nitro.view));
    EXPECT_FALSE(Active(popup->m_Shield.view));
    EXPECT_TRUE(Active(popup->m_Nitro.freeView));
    EXPECT_FALSE(Active(popup->m_Nitro.buyView));
    EXPECT_FALSE(popup->m_TapToNoThank->gameObject()->activeSelf());
    EXPECT_TRUE(Active(popup->m_Nitro.target));
    // The camera draws the booster into this texture and the popup's image displays it, so both
    // must hold the same object for the preview to appear.
    engine::RenderTexture* preview = popup->m_Nitro.previewTexture.get();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->width(), 560);
    EXPECT_EQ(preview->height(), 560);
    EXPECT_EQ(preview->depth(), 24);
    EXPECT_EQ(popup->m_ImageTargetRender->texture(), preview);
    EXPECT_EQ(popup->m_Nitro.camera->targetTexture(), preview);
    // Copied while the popup lives, because popup can't be read any more when the check for the
    // destroyed camera comes.
    const engine::Ref<engine::Camera> camera = popup->m_Nitro.camera;
    PressBack();
    EXPECT_TRUE(Shown()) << "the back key is ignored";

    popup->OnClick_GetFreeNitro();
    EXPECT_EQ(Amount(FinanceType::Nitro), 1);
    EXPECT_TRUE(gamePlay->Data()->FreeNitro());
    EXPECT_FALSE(gamePlay->Data()->FreeShield());
    Run(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(camera) << "the preview went with the popup";

    Open(ItemType::Nitro);
    EXPECT_FALSE(Active(popup->m_Nitro.freeView));
    EXPECT_TRUE(Active(popup->m_Nitro.buyView));
    EXPECT_TRUE(NoThanksReady());
    // The label promises the amount that the advert credits: the advert test sees the nitro stock
    // go from 0 to 2.
    EXPECT_EQ(popup->m_FreeNitroAmount->text(), "+2");
    popup->m_TapToNoThank->m_Button->onClick.Raise();
    Run(1.0);
    EXPECT_FALSE(Shown());
    // Still the one free nitro from the first opening: refusing credits nothing.
    EXPECT_EQ(Amount(FinanceType::Nitro), 1);
}

TEST_F(PopupSuggestManagerTest, TheFreeShieldHasItsOwnFlagAndRemindsTheRace) {
    // With the free nitro already used, a flag shared by both boosters would show the paid shield
    // offer here.
    gamePlay->Data()->SetFreeNitro(true);
    std::vector<bool> reminders;
    race::GamePlayView::remindShield() = [&reminders](bool on) { reminders.push_back(on); };
    Open(ItemType::Shield);
    EXPECT_EQ(popup->m_TitleTxt->TableEntryReference(), "get_shield");
    EXPECT_TRUE(Active(popup->m_Shield.freeView));
    EXPECT_EQ(popup->m_Shield.camera->targetTexture(), popup->m_Shield.previewTexture.get());
    popup->OnClick_GetFreeShield();
    EXPECT_EQ(Amount(FinanceType::Shield), 1);
    EXPECT_EQ(Amount(FinanceType::Nitro), 0);
    EXPECT_TRUE(gamePlay->Data()->FreeShield());
    EXPECT_EQ(reminders, std::vector<bool>{true});
}

// The scripted advert pays out within the click, so the stock and the save request are checked
// before a frame has run. The reward screen needs time to open and then covers the popup, which
// closes itself when it is on top again.
TEST_F(PopupSuggestManagerTest, AnAdvertCreditsShowsTheRewardScreenSavesAndTheRefocusCloses) {
    gamePlay->Data()->SetFreeShield(true);
    Open(ItemType::Shield);
    popup->OnClick_AdsShield();
    EXPECT_EQ(ads.placements, std::vector<std::string>{"rw_shieldpopup"});
    EXPECT_EQ(Amount(FinanceType::Shield), 3);
    EXPECT_EQ(saves, std::vector<int32_t>{7});
    Run(3.0);
    ASSERT_EQ(rewardScreens.size(), 1u);
    EXPECT_EQ(rewardScreens[0].rewardType, state::RewardType::AdsReward);
    EXPECT_EQ(rewardScreens[0].rewards, (std::vector<state::EconomicContent>{{ItemType::Shield, 3}}));
    // One key entry for the one reward; the two lists are matched by position.
    EXPECT_EQ(rewardScreens[0].keyUpdate.size(), 1u);
    EXPECT_TRUE(Shown()) << "under the reward screen";

    ScreenOf<Travion::RewardElement>()->GetComponent<menus::RewardManager>()->ClaimReward();
    Run(3.0);
    EXPECT_EQ(ScreenOf<Travion::RewardElement>(), nullptr);
    EXPECT_FALSE(Shown()) << "on top again after the reward screen: closed";

    // The free nitro is marked as used so that the popup offers the advert. The stock of 2 against
    // the shield's 3 shows that each booster has its own advert amount.
    gamePlay->Data()->SetFreeNitro(true);
    Open(ItemType::Nitro);
    popup->OnClick_AdsNitro();
    // The list still holds the shield's placement from the first advert, so only the last entry
    // belongs to this click.
    EXPECT_EQ(ads.placements.back(), "rw_nitropopup");
    EXPECT_EQ(Amount(FinanceType::Nitro), 2);
}

TEST_F(PopupSuggestManagerTest, ThePackIsGrantedOnlyWhenTheStoreConfirmsThePurchase) {
    gamePlay->Data()->SetFreeNitro(true);
    gamePlay->Data()->SetFreeShield(true);
    Open(ItemType::Shield);
    EXPECT_EQ(popup->m_Shield.price->text(), "$2.49");
    EXPECT_EQ(popup->m_Shield.amount->text(), "+10");
    // The order of the cases matters: they share one open popup and one stock, so both purchases
    // that don't go through run first, while the stock must still be 0.
    struct Case {
        const char* name;
        std::function<void(platform::FakeStorePurchases&)> script;
        const char* logged;  // the warning, or none when the purchase goes through
    } const cases[] = {
        {"failed", [](platform::FakeStorePurchases& store) { store.FailNext("Buy"); }, "scripted failure"},
        {"cancelled", [](platform::FakeStorePurchases& store) { store.CancelNext(); }, "cancelled"},
        {"bought", [](platform::FakeStorePurchases&) {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripts only the next purchase, so a failure does not carry over into the following
        // case.
        c.script(*fakes.store);
        engine::ScopedLogCapture log;
        popup->OnClick_IAPShield();
        // The store's answer arrives in a later frame than the click.
        Frames(2);
        if (c.logged) {
            EXPECT_TRUE(log->ContainsText("Purchase of shield_pack not completed: " + std::string(c.logged)));
            EXPECT_EQ(Amount(FinanceType::Shield), 0);
            EXPECT_TRUE(rewardScreens.empty());
        } else {
            EXPECT_EQ(log->Count(engine::LogType::Warning), 0u);
            EXPECT_EQ(Amount(FinanceType::Shield), 10);
            Run(2.0);
            ASSERT_EQ(rewardScreens.size(), 1u);
            EXPECT_EQ(rewardScreens[0].rewardType, state::RewardType::IAPReward);
            EXPECT_EQ(rewardScreens[0].rewards.front(), (state::EconomicContent{ItemType::Shield, 10}));
        }
    }
    // One call for each click: the failed and the cancelled attempts reached the store too and
    // were not repeated.
    EXPECT_EQ(fakes.store->Calls().size(), 3u);
}

// Only the title falls back to the shield's. Both views stay hidden, and with no booster to show,
// no preview texture is created.
TEST_F(PopupSuggestManagerTest, AnotherItemTypeIsLoggedAndShowsNoBooster) {
    engine::ScopedLogCapture log;
    Open(ItemType::Cash);
    EXPECT_TRUE(log->ContainsText("Cash not support"));
    EXPECT_EQ(popup->m_TitleTxt->TableEntryReference(), "get_shield");
    EXPECT_FALSE(Active(popup->m_Nitro.view));
    EXPECT_FALSE(Active(popup->m_Shield.view));
    EXPECT_EQ(popup->m_Nitro.previewTexture, nullptr);
    EXPECT_EQ(popup->m_Shield.previewTexture, nullptr);
}

}  // namespace

namespace {

// In this table nitro comes up at its unlock level 2 and where (level - 2) mod 6 is 3: 5, 11, 17
// and 23. Shield comes up at 3 and where (level - 3) mod 6 is 5: 8, 14, 20 and 26. Up to level 8
// the suggestion appears even with five in stock; from 11 on the booster must have run out, so
// level 11 with one nitro suggests nothing.
TEST(SuggestBeforeRace, WithTheDefaultUnlockLevelsSomeLevelsSuggestABooster) {
    using menus::SuggestBeforeRace;
    constexpr auto N = ItemType::Nitro;
    constexpr auto S = ItemType::Shield;
    struct Case {
        int32_t level;
        int32_t nitro, shield;  // the stock
        std::optional<ItemType> suggestion;
    } const cases[] = {
        {1, 0, 0, std::nullopt},
        {2, 5, 5, N},
        {3, 5, 5, S},
        {4, 0, 0, std::nullopt},
        {5, 5, 5, N},
        {6, 0, 0, std::nullopt},
        {7, 0, 0, std::nullopt},
        {8, 5, 5, S},
        {9, 0, 0, std::nullopt},
        {11, 0, 0, N},
        {11, 1, 0, std::nullopt},
        {14, 0, 0, S},
        {14, 0, 2, std::nullopt},
        {17, 0, 3, N},
        {20, 0, 0, S},
        {23, 0, 0, N},
        {26, 4, 0, S},
        {12, 0, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuggestBeforeRace::SuggestionFor(c.level, 2, 3, c.nitro, c.shield), c.suggestion)
            << "level " << c.level << " with " << c.nitro << " nitro and " << c.shield << " shields";
    // With the shield unlocked at 5, level 5 is the shield's first level and also the nitro's,
    // since 5 - 2 = 3.
    EXPECT_EQ(SuggestBeforeRace::SuggestionFor(5, 2, 5, 0, 0), N) << "both rules: the nitro wins";
    // A level below both unlock levels gives nothing, although -7 - 2 = -9 would leave 3 in a
    // modulo that rounds down.
    EXPECT_EQ(SuggestBeforeRace::SuggestionFor(-7, 2, 3, 0, 0), std::nullopt);
    // INT32_MAX - INT32_MIN is 4294967295, too large for int32_t. The shield has the same
    // remainder of 3 but would need 5, so only the nitro rule applies.
    EXPECT_EQ(SuggestBeforeRace::SuggestionFor(INT32_MAX, INT32_MIN, INT32_MIN, 0, 0), N)
        << "remote values at the ends of the range: (2^32 - 1) mod 6 = 3, without overflow";
}

// Start runs the callback itself when there is nothing to suggest, and otherwise holds it until
// the popup closes, whichever way that happens. The counter would also show a race that started
// twice.
TEST_F(PopupSuggestManagerTest, TheRaceStartsOnlyOnceTheSuggestionHasClosed) {
    int races = 0;
    menus::SuggestBeforeRace::Start(std::nullopt, [&races] { ++races; });
    EXPECT_EQ(races, 1) << "no suggestion: at once";

    menus::SuggestBeforeRace::Start(ItemType::Nitro, [&races] { ++races; });
    Run(1.0);
    ASSERT_NE(ScreenOf<Travion::PopupSuggestElement>(), nullptr);
    // The popup is open now, and the count is still the one from the first call.
    EXPECT_EQ(races, 1);
    ScreenOf<Travion::PopupSuggestElement>()->GetComponent<PopupSuggestManager>()->OnClick_GetFreeNitro();
    Run(1.0);
    EXPECT_EQ(races, 2);

    // The free nitro was taken in the step before, so this popup shows the paid offer with the
    // refusal button that is tapped next.
    menus::SuggestBeforeRace::Start(ItemType::Nitro, [&races] { ++races; });
    Run(1.0);
    ScreenOf<Travion::PopupSuggestElement>()
        ->GetComponent<PopupSuggestManager>()
        ->m_TapToNoThank->m_Button->onClick.Raise();
    Run(1.0);
    EXPECT_EQ(races, 3) << "no thanks";
}

}  // namespace
