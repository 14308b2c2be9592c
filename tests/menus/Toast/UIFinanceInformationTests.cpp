/*
 * Checks the currency counter's text and width against the wallet. A new counter shows the current
 * amount at once, grouped for the selected locale. After that the wallet reaches it in two ways: a
 * plain increase changes the text immediately, while an increase with update keys returns one
 * function for each enabled counter and leaves the text alone until that function is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Toast/UIFinanceInformation.h"
#include "menus/support/MenusFixture.h"

using menus::UIFinanceInformation;
using state::FinanceType;

namespace {

class UIFinanceInformationTest : public MenusFixture {
protected:
    // A counter of the currency, enabled at once.
    UIFinanceInformation* MakeCounter(FinanceType type, float offset = 0.0f) {
        // The fields are filled inside the prefab's builder, so the wallet, currency and offset
        // are in place by the time the new counter is enabled.
        const engine::Prefab prefab{"Counter", [this, type, offset](engine::GameObject& root) {
                                        // The starting width of 10 lies below the minimum of 50,
                                        // so an expected width can only come from the counter's
                                        // own sizing.
                                        root.AddComponent<engine::RectTransform>()->SetSizeDelta({10, 80});
                                        auto* counter = root.AddComponent<UIFinanceInformation>();
                                        counter->m_FinanceData = finance;
                                        counter->m_FinanceType = type;
                                        counter->m_Offset = offset;
                                        engine::GameObject* text =
                                            engine::GameObject::Create("Amount", root.transform());
                                        text->AddComponent<engine::RectTransform>();
                                        counter->m_AmountText = text->AddComponent<engine::Text>();
                                    }};
        return engine::Instantiate(prefab)->GetComponent<UIFinanceInformation>();
    }
    static std::string Shown(const UIFinanceInformation* counter) { return counter->m_AmountText->text(); }
    static float Width(const UIFinanceInformation* counter) {
        return counter->GetComponent<engine::RectTransform>()->sizeDelta().x;
    }
    void SetCash(int32_t amount) const {
        // This sets the balance directly, and the tests do it before they make a counter, which
        // then starts from that amount.
        finance->GetFinanceElement(FinanceType::Cash)->SetValue(state::SafeInt(amount));
    }
};

TEST_F(UIFinanceInformationTest, TheAmountIsGroupedByTheLocaleAndTheWidthFollowsIt) {
    SetCash(1234567);
    struct Case {
        const char* locale;
        float offset;
        const char* text;
    } const cases[] = {{"en", 0.0f, "1,234,567"}, {"es", 0.0f, "1.234.567"}, {"en", 500.0f, "1,234,567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " offset " + std::to_string(c.offset));
        // The locale is selected first because the counter formats its text when it is created.
        SelectLocale(c.locale);
        UIFinanceInformation* counter = MakeCounter(FinanceType::Cash, c.offset);
        EXPECT_EQ(Shown(counter), c.text);
        const float wanted = counter->m_AmountText->preferredWidth() + c.offset;
        // The text's preferred width plus the offset is held between 50 and 200. With an offset of
        // 500 the sum is above 200 whatever the font, so the width stops there.
        EXPECT_FLOAT_EQ(Width(counter), std::clamp(wanted, 50.0f, 200.0f));
        // Shrinking the text is needed only when the width was cut at the maximum; a sum of
        // exactly 200 still fits.
        EXPECT_EQ(counter->m_AmountText->enableAutoSizing(), wanted > 200.0f);
        // Removed at once, so the counter of one case is gone before the next locale is selected.
        engine::Object::DestroyImmediate(counter->gameObject());
    }
    SetCash(3);
    UIFinanceInformation* narrow = MakeCounter(FinanceType::Cash, -1000.0f);
    EXPECT_FLOAT_EQ(Width(narrow), 50.0f) << "never narrower than the minimum";
    EXPECT_FALSE(narrow->m_AmountText->enableAutoSizing());
    UIFinanceInformation* wide = MakeCounter(FinanceType::Cash, 1000.0f);
    EXPECT_FLOAT_EQ(Width(wide), 200.0f);
    EXPECT_TRUE(wide->m_AmountText->enableAutoSizing());
}

TEST_F(UIFinanceInformationTest, ItShowsOnlyItsOwnCurrencysChanges) {
    UIFinanceInformation* cash = MakeCounter(FinanceType::Cash);
    UIFinanceInformation* nitro = MakeCounter(FinanceType::Nitro);
    bool resized = false;
    // Added after the counter has sized itself for the first time, so the flag can be raised only
    // by the increase below.
    cash->m_OnResize.Add([&resized] { resized = true; });
    finance->IncreaseFinance(FinanceType::Cash, 2500, "test", "test");
    EXPECT_EQ(Shown(cash), "2,500");
    EXPECT_TRUE(resized);
    EXPECT_EQ(Shown(nitro), "0");
    finance->IncreaseFinance(FinanceType::Nitro, 3, "test", "test");
    EXPECT_EQ(Shown(nitro), "3");
    EXPECT_EQ(Shown(cash), "2,500");
}

TEST_F(UIFinanceInformationTest, AnUpdateKeyCountsUpInWholeNumbersToTheNewAmount) {
    SetCash(100);
    UIFinanceInformation* cash = MakeCounter(FinanceType::Cash);
    MakeCounter(FinanceType::Shield);
    auto keys = finance->IncreaseFinanceWithUiUpdateKey(FinanceType::Cash, 150, "test", "test");
    ASSERT_TRUE(keys.has_value());
    ASSERT_EQ(keys->size(), 2u);
    // The wallet already holds 250 here; only the display waits for the key.
    EXPECT_EQ(Shown(cash), "100") << "nothing moves before the key runs";
    int keysSet = 0;
    // The list keeps an empty entry for a counter of another currency, so an entry has to be
    // tested before it is called.
    for (const auto& key : *keys) keysSet += key ? 1 : 0;
    EXPECT_EQ(keysSet, 1) << "the shield counter answers none";
    for (const auto& key : *keys)
        if (key) key(1.0f);
    std::vector<int> seen;
    // 25 frames of 0.05 s make 1.25 s, enough for the one-second count to finish.
    for (int i = 0; i < 25; ++i) {
        Frame(0.05);
        const std::string text = Shown(cash);
        // The amounts stay below 1000, so there is no separator and stoi reads the whole text.
        ASSERT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        seen.push_back(std::stoi(text));
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Several different steps must lie between the two amounts, which a jump straight to 250 would
    // not give.
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](int v) { return v > 100 && v < 250; }), 3);
    EXPECT_EQ(seen.back(), 250);

    auto again = finance->IncreaseFinanceWithUiUpdateKey(FinanceType::Cash, 5, "test", "test");
    // The 7 is an int, not the float that the counter takes as a duration, so the text goes to 255
    // without counting.
    for (const auto& key : *again)
        if (key) key(7);
    EXPECT_EQ(Shown(cash), "255") << "anything but a duration shows the amount at once";
}

TEST_F(UIFinanceInformationTest, HalvesRoundToEvenWhileCounting) {
    SetCash(0);
    UIFinanceInformation* cash = MakeCounter(FinanceType::Cash);
    auto keys = finance->IncreaseFinanceWithUiUpdateKey(FinanceType::Cash, 6, "test", "test");
    (*keys)[0](1.0f);
    // The default ease is out-quad: halfway in time the count is at 4.5.
    Frame(0.25);
    // Two steps of 0.25 add up to exactly 0.5, which the tie depends on. The ease gives 1 - 0.5 *
    // 0.5 = 0.75, and 6 * 0.75 = 4.5 must become 4, where rounding halves up would give 5.
    Frame(0.25);
    EXPECT_EQ(Shown(cash), "4");
}

TEST_F(UIFinanceInformationTest, ADisabledCounterStopsCountingAndIgnoresTheWallet) {
    SetCash(0);
    UIFinanceInformation* cash = MakeCounter(FinanceType::Cash);
    auto keys = finance->IncreaseFinanceWithUiUpdateKey(FinanceType::Cash, 1000, "test", "test");
    (*keys)[0](1.0f);
    // The count is stopped at 0.3 of its one second, so the text is neither the old amount nor the
    // new one.
    Run(0.3);
    const std::string midway = Shown(cash);
    EXPECT_NE(midway, "0");
    EXPECT_NE(midway, "1,000");
    cash->gameObject()->SetActive(false);
    Run(1.0);
    EXPECT_EQ(Shown(cash), midway) << "the count-up stopped";
    finance->IncreaseFinance(FinanceType::Cash, 1, "test", "test");
    EXPECT_EQ(Shown(cash), midway);
    // With no enabled counter the result is nullopt and not an empty list, yet the wallet still
    // receives the amount.
    EXPECT_EQ(finance->IncreaseFinanceWithUiUpdateKey(FinanceType::Cash, 1, "test", "test"), std::nullopt)
        << "no longer asked for keys";
    cash->gameObject()->SetActive(true);
    // Enabling the counter reads the wallet again: 1000 + 1 + 1, including both increases made
    // while it was off.
    EXPECT_EQ(Shown(cash), "1,002");
}

}  // namespace
