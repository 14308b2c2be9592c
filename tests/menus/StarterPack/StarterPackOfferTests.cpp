/*
 * Tests a single starter pack card: what it displays, how its countdown runs and what a purchase
 * does. The fixture builds the card by hand with three item slots and connects it to the shipped
 * store configs, a fake store and a small icon list. UpdateGraphic picks the offer and fills the
 * card, and OnClick_Purchase then buys that offer, so it has to be called first. CountDown works
 * apart from both and takes an end time in the stamp form that LocalIn produces.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "menus/StarterPack/StarterPackOffer.h"
#include "menus/support/MenusFixture.h"
#include "platform/store/FakeStorePurchases.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"

using core::ItemType;
using menus::StarterPackOffer;

namespace {

// A card of three item slots over the shipped store configs, with icons of a wide cash picture and a square
// nitro one (no shield icon).
class StarterPackOfferTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        // The card's discount fills the placeholder, so 50 is displayed as "-50%".
        engine::LocalizationSettings::Database().SetString("en", "KestrunString", "sale", "-{percent}%");
        hub = ShippedStoreHub();
        products = hub->storeConfig;
        fakes.store->SetPrice("starter_pack_1", "$1.99");
        fakes.store->SetPrice("starter_pack_2", "$4.99");

        icons = engine::AssetDatabase::Create<core::ItemManagerSO>("ItemManager");
        // The two shapes test the fitting: one is four times as wide as it is high, the other is
        // square.
        cashIcon = Icon(ItemType::Cash, {0, 0, 400, 100});
        nitroIcon = Icon(ItemType::Nitro, {0, 0, 64, 64});

        engine::GameObject* root = engine::GameObject::Create("Offer");
        root->AddComponent<engine::RectTransform>();
        card = root->AddComponent<StarterPackOffer>();
        card->configDatabase = products;
        card->economicEvent = hub;
        card->itemManager = icons;
        // A slot pairs an icon with an amount, and its index is the item's place in the bundle.
        for (int i = 0; i < 3; ++i) {
            card->itemUI.push_back({Child(*root, "Icon")->AddComponent<engine::Image>(),
                                    Child(*root, "Amount")->AddComponent<engine::Text>()});
        }
        auto* sale = Child(*root, "Discount")->AddComponent<core::LocalizedTextComponent>();
        // The localized component writes into this text, which is why the target is set before the
        // entry is chosen.
        sale->target = sale->gameObject()->AddComponent<engine::Text>();
        sale->SetTableEntryReference("sale");
        card->discount = sale;
        card->price = Child(*root, "Price")->AddComponent<engine::Text>();
        card->countdown = Child(*root, "Countdown")->AddComponent<engine::Text>();
        // Counts the raises instead of setting a flag, so that a double announcement would be
        // noticed.
        card->onAfterPurchase.Add([this] { ++afterPurchase; });
    }

    // Makes a sprite named after the item type and lists it in the item manager under that type. A
    // type not added this way has no icon, as the third slot shows.
    engine::Sprite* Icon(ItemType type, engine::Rect rect) {
        auto* sprite = engine::AssetDatabase::Create<engine::Sprite>(
            std::string(core::kItemTypeNames.NameOf(type)), rect);
        auto* data = engine::AssetDatabase::Create<core::ItemData>(sprite->name() + "Icon");
        data->itemType = type;
        data->m_IconSprite = sprite;
        icons->m_ItemData.push_back(data);
        return sprite;
    }
    static engine::GameObject* Child(engine::GameObject& parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
        child->AddComponent<engine::RectTransform>();
        return child;
    }
    std::string Amount(int slot) const { return card->itemUI[slot].amount->text(); }
    engine::Vector2 IconSize(int slot) const {
        return card->itemUI[slot].icon->GetComponent<engine::RectTransform>()->sizeDelta();
    }
    std::string Discount() const { return card->discount->Target()->text(); }
    std::string Countdown() const { return card->countdown->text(); }
    // A whole second, so that the end times given count exact seconds.
    static inline const engine::DateTime kNow = Utc(2025, 3, 14, 15, 42, 30);
    // Reads the game's clock, so set the clock before calling it. A negative number gives an end
    // that has already passed.
    static int64_t LocalIn(double seconds) {
        return core::DateTimeUtilities::ToLong(core::Clock::Now().AddSeconds(seconds));
    }

    state::StoreConfigDatabase* products = nullptr;
    state::EconomicEventChannelSO* hub = nullptr;
    core::ItemManagerSO* icons = nullptr;
    engine::Sprite* cashIcon = nullptr;
    engine::Sprite* nitroIcon = nullptr;
    StarterPackOffer* card = nullptr;
    int afterPurchase = 0;  // onAfterPurchase raises
};

TEST_F(StarterPackOfferTest, ItShowsTheBundleOfItsOfferWithFittedIconsCountsDiscountAndPrice) {
    // The offer number selects the config by its store id: 1 leads to "starter_pack_1".
    card->UpdateGraphic(1);
    EXPECT_EQ(card->storeID, "starter_pack_1");
    EXPECT_EQ(card->itemUI[0].icon->sprite(), cashIcon);
    EXPECT_EQ(card->itemUI[1].icon->sprite(), nitroIcon);
    EXPECT_EQ(card->itemUI[2].icon->sprite(), nullptr) << "no shield icon in the list";
    // Icons are scaled to a width of 200 with their proportions kept: 400 by 100 becomes 200 by
    // 50, and the 64 by 64 one grows to 200 by 200.
    EXPECT_EQ(IconSize(0), (engine::Vector2{200, 50}));
    EXPECT_EQ(IconSize(1), (engine::Vector2{200, 200}));
    EXPECT_EQ(Amount(0), "10000");
    EXPECT_EQ(Amount(1), "5");
    EXPECT_EQ(Discount(), "-50%");
    EXPECT_EQ(card->price->text(), "$1.99");

    // The new size takes effect with the next UpdateGraphic. The wide icon becomes 120 by 30, as
    // 120 * 100 / 400 = 30.
    card->imageSize = 120;
    card->UpdateGraphic(2);
    EXPECT_EQ(card->storeID, "starter_pack_2");
    EXPECT_EQ(IconSize(0), (engine::Vector2{120, 30}));
    EXPECT_EQ(Amount(0), "25000");
    EXPECT_EQ(Amount(2), "10");
    EXPECT_EQ(Discount(), "-60%");
    EXPECT_EQ(card->price->text(), "$4.99");
}

TEST_F(StarterPackOfferTest, AMissingOrOneItemConfigIsLoggedAndLeavesTheCardAsItWas) {
    // Offer 4 gets a config that holds a single reward instead of a bundle, while offer 3 stays
    // without one. The count of 99 would show up in a slot if the card used it.
    auto single = std::make_shared<state::RewardStoreConfig>();
    single->id = 40;
    single->store_id = "starter_pack_4";
    single->count = 99;
    products->totalConfig.push_back(single);
    // Fills the card with offer 1, so that there is something to compare after the failed updates.
    card->UpdateGraphic(1);
    for (const int32_t id : {3, 4}) {
        SCOPED_TRACE(id);
        // A new capture for each id keeps the error about 3 from standing in for the one about 4.
        engine::ScopedLogCapture log;
        card->UpdateGraphic(id);
        EXPECT_TRUE(log->Contains(engine::LogType::Error, "ID " + std::to_string(id) + " not correct"));
        EXPECT_EQ(Amount(0), "10000");
        EXPECT_EQ(card->itemUI[0].icon->sprite(), cashIcon);
        EXPECT_EQ(Discount(), "-50%");
        EXPECT_EQ(card->price->text(), "$1.99");
    }
}

TEST_F(StarterPackOfferTest, TheCountdownRunsInRealSecondsAndStartsAnotherDayWhenItEnds) {
    struct Case {
        const char* name;
        double endIn;          // seconds from local now to the end time given
        const char* first;     // the text written at once
        const char* oneLater;  // one real second later
    };
    // An end that has passed starts a full day, so -5 seconds shows 24:00:00 and not a negative
    // time. Hours appear in the text when there are some: 90 seconds read 1:30, while two hours
    // read 2:00:00.
    for (const Case& c :
         {Case{"minutes", 90.0, "1:30", "1:29"}, Case{"hours", 2 * 3600.0, "2:00:00", "1:59:59"},
          Case{"passed", -5.0, "24:00:00", "23:59:59"}}) {
        SCOPED_TRACE(c.name);
        // The clock returns to the same whole second before LocalIn reads it, so 90 seconds ahead
        // is exactly 1:30.
        SetUtc(kNow);
        // From the second case on, the countdown of the case before is still running, and this
        // call has to replace it.
        card->CountDown(LocalIn(c.endIn));
        // A frame of zero length lets the first text be written without using up time.
        Frame(0.0);
        EXPECT_EQ(Countdown(), c.first);
        Frames(10, 0.1);
        EXPECT_EQ(Countdown(), c.oneLater);
    }

    SetUtc(kNow);
    card->CountDown(LocalIn(2));
    Frame(0.0);
    EXPECT_EQ(Countdown(), "0:02");
    // 2.5 seconds have now passed: the text went from 0:02 to 0:01 after one second and to 0:00
    // after two. Zero stays for a full second, so the new day begins at 3 seconds, and the checks
    // at 3.5 and 4.5 seconds read 24:00:00 and 23:59:59.
    Frames(25, 0.1);
    EXPECT_EQ(Countdown(), "0:00");
    Frames(10, 0.1);
    EXPECT_EQ(Countdown(), "24:00:00") << "a new day after zero";
    Frames(10, 0.1);
    EXPECT_EQ(Countdown(), "23:59:59");

    // Hiding the card must not keep a later CountDown from running. The new end 60 seconds ahead
    // gives 1:00 instead of the rest of the old day.
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
    SetUtc(kNow);
    card->CountDown(LocalIn(60));
    Frame(0.0);
    EXPECT_EQ(Countdown(), "1:00") << "a shown card starts again";
}

TEST_F(StarterPackOfferTest, ABoughtOfferIsGrantedAsTheStarterPackThenAnnounced) {
    struct Case {
        const char* name;
        bool cancelled;  // the player cancels in the store
    };
    // The cancelled case has to come first: a confirmed purchase sets the bought and ad removal
    // flags, and afterPurchase is not reset between the cases.
    for (const Case& c : {Case{"cancelled", true}, Case{"confirmed", false}}) {
        SCOPED_TRACE(c.name);
        // Gives both cases a pack, so a null result afterwards can only come from the purchase.
        gameInfo->CreateNewPack();
        card->UpdateGraphic(2);
        if (c.cancelled) fakes.store->CancelNext();
        card->OnClick_Purchase();
        // The store's answer is given a few frames to arrive before the results are read.
        Frames(3);
        // Both sides are true or false together: the pack is gone after a confirmed purchase and
        // still there after a cancelled one.
        EXPECT_EQ(gameInfo->GetStarterPackData() == nullptr, !c.cancelled);
        EXPECT_EQ(gameInfo->Data()->BuyStarterPack(), !c.cancelled);
        EXPECT_EQ(gameInfo->Data()->RemoveAds().Value(), !c.cancelled) << "ads go with the pack";
        EXPECT_EQ(afterPurchase, c.cancelled ? 0 : 1);
    }
}

TEST_F(StarterPackOfferTest, AnOfferWithoutConfigBuysNothing) {
    products->totalConfig.clear();
    card->UpdateGraphic(1);
    // Capturing begins after UpdateGraphic, which logs an error of its own for the missing config,
    // so the message found below comes from the purchase.
    engine::ScopedLogCapture log;
    card->OnClick_Purchase();
    Frames(3);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Config not exits"));
    // Setting the prices in SetUp does not count as a call, so an empty list means the purchase
    // stopped before reaching the store.
    EXPECT_TRUE(fakes.store->Calls().empty()) << "the store was not asked";
    EXPECT_EQ(afterPurchase, 0);
}

}  // namespace
