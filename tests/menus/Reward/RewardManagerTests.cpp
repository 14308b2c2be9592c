/*
 * Checks the reward screen: where each item settles, how claimed items fly to the counters of
 * their currency, and when the screen closes. Open() credits the currencies first and keeps the
 * update keys that let a counter hold back its new amount until the item lands. The screen
 * receives items and keys as two lists matched by position. The helpers read the settled screen,
 * so they need an Open() before them; ClaimReward then starts the flights, and the screen goes
 * after the last one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/RewardAnimation/RewardItemAnimation.h"
#include "core/RewardAnimation/RewardLocation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Reward/RewardManager.h"
#include "menus/Toast/UIFinanceInformation.h"
#include "menus/support/MenusFixture.h"
#include "platform/haptics/FakeHaptics.h"

using core::ItemType;
using menus::RewardManager;
using state::FinanceType;
using state::RewardSendData;
using state::RewardType;

namespace {

TEST(RewardManagerPlaces, TheCashPlaceDependsOnTheItemCount) {
    // The position in the array is the item count: with three items the cash goes to place 2, the
    // last one, and with seven to place 5.
    const int places[] = {2, 0, 0, 2, 1, 1, 1, 5, 2, 2};  // for 0 to 9 items
    for (int count = 0; count < 10; ++count)
        EXPECT_EQ(RewardManager::GetNewCoinIndex(count), places[count]) << count;
}

// The flow with the reward screen, and counters for cash and nitro (no shield counter) that items fly to.
class RewardManagerTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        StartFlow();
        cash = MakeCounter(FinanceType::Cash, core::RewardLocation::LocationType::Cash);
        nitro = MakeCounter(FinanceType::Nitro, core::RewardLocation::LocationType::Nitro);
        Frame();
    }
    menus::UIFinanceInformation* MakeCounter(FinanceType type, core::RewardLocation::LocationType location) {
        engine::GameObject* object = engine::GameObject::Create("Counter");
        // Kept inactive until the data, the type and the text are set, so the components don't
        // become active half filled.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        engine::GameObject* text = engine::GameObject::Create("Amount", object->transform());
        text->AddComponent<engine::RectTransform>();
        auto* counter = object->AddComponent<menus::UIFinanceInformation>();
        counter->m_FinanceData = finance;
        counter->m_FinanceType = type;
        counter->m_AmountText = text->AddComponent<engine::Text>();
        object->AddComponent<core::RewardLocation>()->m_Type = location;
        object->SetActive(true);
        return counter;
    }
    // Credits like the economy hub does and opens the screen with what it shows.
    void Open(std::vector<state::EconomicContent> rewards, RewardType type = RewardType::IAPReward,
              std::optional<size_t> keyCount = std::nullopt) {
        RewardSendData data;
        data.rewardType = type;
        for (const auto& item : rewards) {
            // Only these three types have a finance entry to credit. The cast below relies on both
            // enums using the same values for them.
            const bool currency =
                item.type == ItemType::Cash || item.type == ItemType::Nitro || item.type == ItemType::Shield;
            // Other items get an empty entry instead of none, so that key i still belongs to
            // reward i.
            data.keyUpdate.push_back(currency
                                         ? finance->IncreaseFinanceWithUiUpdateKey(
                                               static_cast<FinanceType>(item.type), item.amount, "IAP", "iap")
                                         : std::nullopt);
        }
        // Cuts the list on purpose: a count of 1 with two rewards leaves the second one without
        // keys.
        if (keyCount) data.keyUpdate.resize(*keyCount);
        // Moved only after the loop above has read the items.
        data.rewards = std::move(rewards);
        data.onStartShow = [this] { ++started; };
        Travion::GameCommand::Add<Travion::RewardElement>().ActiveData(data).Build();
        // Gives the items time to appear and settle, which PlaceOf() and CanClaim() depend on.
        Run(3.0);
        screen = ScreenOf<Travion::RewardElement>();
        ASSERT_NE(screen, nullptr);
    }
    RewardManager* Manager() const { return screen->GetComponent<RewardManager>(); }
    // The flow is asked first, because screen must not be followed once the reward screen has been
    // released.
    bool Open() const { return ScreenOf<Travion::RewardElement>() && screen->activeInHierarchy(); }
    bool CanClaim() const {
        const auto* tap = Manager()->m_TapToClaimAnimation.Get();
        return tap->gameObject()->activeInHierarchy() && tap->m_Button->interactable();
    }
    // The place an item of the type settled on (1-based child of the container), or -1.
    int PlaceOf(ItemType type) const {
        engine::Transform* container = Manager()->m_ItemContainer.Get();
        for (auto* fly : engine::GameObject::FindObjectsOfType<core::RewardItemAnimation>()) {
            // Skips animations that aren't playing, since their data says nothing about the
            // current screen.
            if (fly->GetData().appearData.itemType != type || !fly->IsPlay()) continue;
            // Child 0 is the title, so places start at child 1 and child i is place i - 1.
            for (int i = 1; i < container->childCount(); ++i)
                if (container->GetChild(i) == fly->GetData().appearData.endTransform.Get()) return i - 1;
        }
        return -1;
    }
    static std::string Shown(const menus::UIFinanceInformation* counter) {
        return counter->m_AmountText->text();
    }

    menus::UIFinanceInformation* cash = nullptr;
    menus::UIFinanceInformation* nitro = nullptr;
    engine::GameObject* screen = nullptr;
    int started = 0;
};

// Three items put the cash on place 2. It was first in the list, so it changes places with the
// shield, while the nitro stays on place 1. The keys have to move along with the items, or the
// counters would not end on 1,500 and 2.
TEST_F(RewardManagerTest, TheCashTakesItsPlaceWithItsKeysAndEveryCounterEndsOnItsAmount) {
    Open({{ItemType::Cash, 1500}, {ItemType::Nitro, 2}, {ItemType::Shield, 3}});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Manager()->m_ItemContainer->childCount(), 4) << "the title and one place per item";
    EXPECT_EQ(PlaceOf(ItemType::Cash), 2);
    EXPECT_EQ(PlaceOf(ItemType::Shield), 0) << "swapped with the cash";
    EXPECT_EQ(PlaceOf(ItemType::Nitro), 1);
    EXPECT_TRUE(CanClaim());
    // One vibration for the whole opening, not one for each of the three items.
    EXPECT_EQ(fakes.haptics->Calls().size(), 1u);
    // The 1500 is already credited at this point; only the display lags behind.
    EXPECT_EQ(Shown(cash), "0") << "counters wait for their items";

    Manager()->ClaimReward();
    Run(3.0);
    EXPECT_EQ(Shown(cash), "1,500");
    EXPECT_EQ(Shown(nitro), "2");
    EXPECT_FALSE(Open()) << "released once the last item landed";
}

// The key list is cut to one entry: the shield keeps its key but has no counter to fly to, and the
// nitro has a counter but no key. Neither may keep the screen from closing.
TEST_F(RewardManagerTest, AnItemWithoutACounterVanishesInPlaceAndAShortKeyListCountsAsNone) {
    Open({{ItemType::Shield, 3}, {ItemType::Nitro, 4}}, RewardType::AdsReward, 1);
    EXPECT_EQ(PlaceOf(ItemType::Shield), 0);
    Manager()->ClaimReward();
    // One frame is enough to set the targets of the flights, and the flying items still exist to
    // be looked at.
    Frame();
    for (auto* fly : engine::GameObject::FindObjectsOfType<core::RewardItemAnimation>()) {
        if (fly->GetData().appearData.itemType == ItemType::Shield) {
            EXPECT_EQ(fly->GetData().disappearData.endTransform.Get(), nullptr)
                << "no shield counter: no flight";
        }
    }
    Run(3.0);
    EXPECT_FALSE(Open());
    // The stock is 4, but without keys nothing tells the counter to show the amount it held back.
    EXPECT_EQ(Shown(nitro), "0") << "the nitro item had no keys";
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Nitro)->Value().Value(), 4);
}

TEST_F(RewardManagerTest, TheBackKeyDoesNotCloseTheScreen) {
    Open({{ItemType::Cash, 10}});
    PressBack();
    EXPECT_TRUE(Open());
    EXPECT_EQ(PlaceOf(ItemType::Cash), 0) << "one item stays in place 0";
}

// Without items there is no flight to wait for: the container holds only its title, the tap is
// available, and one second after the claim the screen is gone.
TEST_F(RewardManagerTest, TheComebackVariantShowsItsTextAndClosesOnTheTap) {
    Open({}, RewardType::ComebackReward);
    EXPECT_TRUE(Manager()->m_ComebackText->activeSelf());
    EXPECT_EQ(Manager()->m_ItemContainer->childCount(), 1) << "no item places";
    EXPECT_TRUE(CanClaim());
    Manager()->ClaimReward();
    Run(1.0);
    EXPECT_FALSE(Open());
}

}  // namespace
