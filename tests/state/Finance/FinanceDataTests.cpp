/*
 * Checks the wallet of three currencies: how it takes over saved amounts, accepts or refuses
 * changes, and reports them. A change goes through IncreaseFinance or DecreaseFinance, which
 * update the element, raise the change event and send tracking. A second path credits the wallet
 * but returns keys, with which on-screen counters are updated later. The remaining tests cover the
 * masked storage of amounts, its renewal when the application stops, and the plain numbers written
 * by the player's save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "state/Manager/GameManager.h"
#include "state/support/StateFixture.h"

using state::FinanceType;

namespace {

// Starts each test with a loaded player, because the wallet's elements come from the player's
// data.
class FinanceDataTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        player->LoadData();
        // Drops the backend calls made so far, so that the recorded events and properties are
        // those of the test alone.
        fakes.backend->ClearCalls();
    }
    int32_t Amount(FinanceType type) const { return finance->GetFinanceElement(type)->Value(); }
    // Writes straight to the element, which puts a balance in place without a credit's checks.
    void SetAmount(FinanceType type, int32_t value) const {
        finance->GetFinanceElement(type)->SetValue(state::SafeInt(value));
    }
};

TEST_F(FinanceDataTest, ANewWalletHoldsThreeEmptyCurrencies) {
    for (FinanceType type : {FinanceType::Cash, FinanceType::Nitro, FinanceType::Shield}) {
        ASSERT_NE(finance->GetFinanceElement(type), nullptr);
        EXPECT_EQ(Amount(type), 0);
        EXPECT_EQ(finance->GetFinanceElement(type)->Type(), type);
    }
    // 3 is one past the last currency; the wallet answers null, so a caller with an unchecked type
    // has to test for it.
    EXPECT_EQ(finance->GetFinanceElement(static_cast<FinanceType>(3)), nullptr);
}

TEST_F(FinanceDataTest, SavedElementsAreCheckedWhenTheWalletBinds) {
    // Each currency shows a different repair. Cash is marked uninitialised, so its 900 is dropped
    // and its type corrected; Nitro keeps its 4 but loses the wrong type 0; Shield is absent and
    // is created at 0.
    Store(kPlayerKey, R"({"FinanceData": {"Cash": {"IsInitialized": false, "Type": 2, "Value": 900},
                                          "Nitro": {"IsInitialized": true, "Type": 0, "Value": 4}}})");
    finance->OnEnable();
    player->LoadData();
    EXPECT_EQ(Amount(FinanceType::Cash), 0) << "not initialised: starts at 0";
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Cash)->Type(), FinanceType::Cash);
    EXPECT_EQ(Amount(FinanceType::Nitro), 4);
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Nitro)->Type(), FinanceType::Nitro);
    EXPECT_EQ(Amount(FinanceType::Shield), 0);
}

TEST_F(FinanceDataTest, CreditsAndDebitsFollowTheirRules) {
    // The balance is the one expected after the step, and the steps build on each other, so their
    // order matters.
    struct Step {
        bool credit;
        int32_t amount;
        bool accepted;
        int32_t balance;
    };
    // Negative amounts are refused in both directions, and so is a debit above the balance, such
    // as 51 from 50. Zero is accepted both ways, and the whole balance may be spent.
    const std::vector<Step> steps = {
        {true, 50, true, 50},   {true, -1, false, 50},  {true, 0, true, 50},    {false, -1, false, 50},
        {false, 51, false, 50}, {false, 50, true, 0},   {false, 1, false, 0},   {false, 0, true, 0},
    };
    std::vector<std::pair<FinanceType, int32_t>> changes;
    finance->OnFinanceDataChange.Add([&](FinanceType type, int32_t value) { changes.emplace_back(type, value); });
    size_t accepted = 0;
    for (const Step& step : steps) {
        const bool result = step.credit ? finance->IncreaseFinance(FinanceType::Nitro, step.amount, "p", "g")
                                        : finance->DecreaseFinance(FinanceType::Nitro, step.amount, "p", "g");
        EXPECT_EQ(result, step.accepted) << (step.credit ? "credit " : "debit ") << step.amount;
        EXPECT_EQ(Amount(FinanceType::Nitro), step.balance);
        if (result) ++accepted;
    }
    // The event fires once per accepted step, zero amounts included, and not for refused ones:
    // four changes out of eight steps.
    EXPECT_EQ(changes.size(), accepted);
    EXPECT_EQ(changes.back(), std::make_pair(FinanceType::Nitro, 0));
}

TEST_F(FinanceDataTest, CashAndBoostersSendTheirOwnTracking) {
    finance->IncreaseFinance(FinanceType::Cash, 250, "level_end", "level");
    finance->DecreaseFinance(FinanceType::Cash, 100, "garage", "unlock");
    finance->IncreaseFinance(FinanceType::Shield, 2, "daily_gift", "feature");
    finance->DecreaseFinance(FinanceType::Shield, 1, "race", "feature");
    // The property carries the balance after each cash change, 250 and then 250 - 100 = 150. The
    // shield changes add no value to it.
    EXPECT_EQ(PropertyValues("hard_currency_current"), (std::vector<std::string>{"250", "150"}));
    // The third argument is sent as placement and the fourth as group_placement. Booster events
    // have no group, and they carry the booster's name in place of a currency.
    const std::vector<Event> expected = {
        {"hard_currency", "action_name=_in", "group_placement=level", "currency=cash", "placement=level_end",
         "value=250", "action_type=_action"},
        {"hard_currency", "action_name=_out", "group_placement=unlock", "currency=cash", "placement=garage",
         "value=100", "action_type=_action"},
        {"booster_track", "placement=daily_gift", "value=2", "action_name=_in", "action_type=_action",
         "booster_name=shield"},
        {"booster_track", "placement=race", "value=1", "action_name=_out", "action_type=_action",
         "booster_name=shield"},
    };
    EXPECT_EQ(Events(), expected);
}

TEST_F(FinanceDataTest, CounterKeysAreAskedLastSubscriberFirstWithEmptyPlacesForOtherCurrencies) {
    std::vector<std::string> asked;
    std::vector<std::string> ran;
    // Builds a subscriber that notes each question but fills in a key just for its own currency.
    // Name and currency are captured by value because the returned function outlives this call;
    // the two lists are captured by reference so the test can read them.
    const auto counter = [&](std::string name, FinanceType own) {
        return [&, name, own](FinanceType type, int32_t oldValue, int32_t newValue, core::UiUpdateKey& answer) {
            asked.push_back(name + ":" + std::to_string(oldValue) + "->" + std::to_string(newValue));
            if (type == own) answer = [&ran, name](const core::UiUpdateArgument&) { ran.push_back(name); };
        };
    };
    std::vector<std::pair<FinanceType, int32_t>> changes;
    finance->OnFinanceDataChange.Add([&](FinanceType type, int32_t value) { changes.emplace_back(type, value); });
    finance->GetUIUpdateKey.Add(counter("cash", FinanceType::Cash));
    finance->GetUIUpdateKey.Add(counter("nitro", FinanceType::Nitro));
    finance->GetUIUpdateKey.Add(counter("cash2", FinanceType::Cash));

    const auto keys = finance->IncreaseFinanceCash(300, "reward", "feature");
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->size(), 3u);
    // Subscribers are asked in reverse order of subscription and are given the balance before and
    // after the credit.
    EXPECT_EQ(asked, (std::vector<std::string>{"cash2:0->300", "nitro:0->300", "cash:0->300"}));
    // Keys stand in the order asked: cash2 at 0, nitro at 1, cash at 2. Nitro's place stays empty
    // instead of being removed, so a caller must test a key before running it.
    EXPECT_TRUE((*keys)[0]);
    EXPECT_FALSE((*keys)[1]);
    (*keys)[2](1.0f);
    (*keys)[0](1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"cash2", "cash"}));
    // The plain change event is not raised on this path, although the balance has already moved to
    // 300.
    EXPECT_TRUE(changes.empty()) << "the counters move when the keys run";
    EXPECT_EQ(Amount(FinanceType::Cash), 300);
}

TEST_F(FinanceDataTest, ACreditWithoutCountersStillCreditsAndAnswersNone) {
    // No keys come back either way, for an accepted credit without subscribers and for a refused
    // negative one. The balance tells the two apart, so the empty answer must not be read as a
    // failure.
    EXPECT_FALSE(finance->IncreaseFinanceWithUiUpdateKey(FinanceType::Nitro, 2, "reward", ""));
    EXPECT_EQ(Amount(FinanceType::Nitro), 2);
    EXPECT_FALSE(finance->IncreaseFinanceWithUiUpdateKey(FinanceType::Nitro, -2, "reward", ""));
    EXPECT_EQ(Amount(FinanceType::Nitro), 2);
}

TEST_F(FinanceDataTest, ACreditPastTheIntRangeIsClampedAndLogged) {
    // Ten below the limit, so a credit of 100 would overflow a 32-bit sum. The credit is still
    // accepted, but 90 of it is lost and a warning is logged.
    SetAmount(FinanceType::Cash, INT_MAX - 10);
    engine::ScopedLogCapture log;
    EXPECT_TRUE(finance->IncreaseFinance(FinanceType::Cash, 100, "p", "g"));
    EXPECT_EQ(Amount(FinanceType::Cash), INT_MAX);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Credit of 100 to Cash clamped at 2147483647"));
    EXPECT_TRUE(finance->DecreaseFinance(FinanceType::Cash, INT_MAX, "p", "g"));
    EXPECT_EQ(Amount(FinanceType::Cash), 0);
}

TEST_F(FinanceDataTest, StoppingTheApplicationReMasksEveryAmount) {
    SetAmount(FinanceType::Cash, 1234);
    // The key masks the amount in memory. Shield is checked as well, to show that an amount of 0
    // gets a new key too.
    const int32_t cashKey = finance->GetFinanceElement(FinanceType::Cash)->Value().Key();
    const int32_t shieldKey = finance->GetFinanceElement(FinanceType::Shield)->Value().Key();
    state::GameManager::onApplicationStop().Raise();
    EXPECT_EQ(Amount(FinanceType::Cash), 1234);
    EXPECT_NE(finance->GetFinanceElement(FinanceType::Cash)->Value().Key(), cashKey);
    EXPECT_NE(finance->GetFinanceElement(FinanceType::Shield)->Value().Key(), shieldKey);

    finance->enable_ReEncode = false;
    // Read again after the first stop, since that one changed the key. With the flag off, a second
    // stop must leave it alone.
    const int32_t keptKey = finance->GetFinanceElement(FinanceType::Cash)->Value().Key();
    state::GameManager::onApplicationStop().Raise();
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Cash)->Value().Key(), keptKey);
}

TEST_F(FinanceDataTest, ADisabledWalletLeavesTheStopHooks) {
    finance->OnDisable();
    // An empty event shows that OnDisable took the wallet's handler out; it also relies on nothing
    // else in this fixture subscribing to it.
    EXPECT_TRUE(state::GameManager::onApplicationStop().Empty());
}

TEST_F(FinanceDataTest, TheNextSaveWritesAllThreeCurrenciesAsPlainNumbers) {
    finance->IncreaseFinance(FinanceType::Cash, 777, "p", "g");
    // The wallet has no save of its own here: its amounts go out as part of the player's record,
    // unmasked.
    player->SaveData();
    const auto saved = StoredJson(kPlayerKey)["FinanceData"];
    EXPECT_EQ(saved["Cash"], (platform::Json{{"IsInitialized", true}, {"Type", 0}, {"Value", 777}}));
    // Currencies the test never touched are written too, already marked initialised, so the next
    // load keeps their values.
    EXPECT_EQ(saved["Nitro"]["Value"], 0);
    EXPECT_EQ(saved["Shield"]["IsInitialized"], true);
}

}  // namespace
