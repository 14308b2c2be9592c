/*
 * Checks the helpers that put numbers, countdowns, icons and messages on UI objects. Each test
 * builds the few objects it needs, calls the helper and reads the result back from the text, the
 * rectangle or the active flag. The integer tests reuse one label over several calls, since
 * leftovers of an earlier text are part of what they look for. The timed tests step frames of
 * fixed length and count on exact sums.
 */
#include <string>
#include <vector>

#include "core/Extensions/IOSControl.h"
#include "core/GameUtilities/ComponentUtilities.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/GameUtilities/IntegerText.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class UiUtilitiesTest : public EngineFixture {
protected:
    // The RectTransform is added before the Text, which then has a rectangle from the start.
    Text* MakeText() {
        GameObject* go = GameObject::Create("label");
        go->AddComponent<RectTransform>();
        return go->AddComponent<Text>();
    }
};

// An empty component that serves to run the countdown coroutine, on an object apart from the
// label.
class CountdownHost : public Component {};

}  // namespace

TEST_F(UiUtilitiesTest, IntegerTextWritesDigitsAndLeavesNothingBehind) {
    Text* text = MakeText();
    // INT32_MIN has no positive counterpart in 32 bits, so plain negation would overflow. With its
    // sign it is also the longest number, at 11 characters.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"}, {-45, "-45"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}, {7, "7"}};
    for (const auto& [number, expected] : cases) {
        core::IntegerText::SetText(text, number);
        EXPECT_EQ(text->text(), expected);
    }
    core::IntegerText::SetText(text, 120, "x", " km");
    EXPECT_EQ(text->text(), "x120 km");
    // A null label is accepted and ignored. The call after it must show a bare "3", with nothing
    // left of "x" and " km".
    core::IntegerText::SetText(nullptr, 5);
    core::IntegerText::SetText(text, 3);
    EXPECT_EQ(text->text(), "3");
}

TEST_F(UiUtilitiesTest, IntegerTextKeepsTheWholeNumberBetweenLongPrefixesAndPostfixes) {
    Text* text = MakeText();
    // Makes a text of 200 + 2 + 1 = 203 characters, so a short fixed buffer would cut the number
    // or the postfix.
    const std::string longPrefix(200, 'p');
    const struct {
        int32_t number;
        std::string prefix, postfix, expected;
    } cases[] = {
        {INT32_MIN, "Speed: ", " km/h", "Speed: -2147483648 km/h"},
        {INT32_MAX, "", " coins earned", "2147483647 coins earned"},
        {0, "Best lap ", "", "Best lap 0"},
        {-7, longPrefix, "!", longPrefix + "-7!"},
        {42, "x", "y", "x42y"},  // after a longer call, nothing of it is left
    };
    for (const auto& c : cases) {
        core::IntegerText::SetText(text, c.number, c.prefix, c.postfix);
        EXPECT_EQ(text->text(), c.expected);
    }
    // The same label without prefix or postfix must show the number alone.
    core::IntegerText::SetText(text, INT32_MIN);
    EXPECT_EQ(text->text(), "-2147483648");
}

TEST_F(UiUtilitiesTest, SetMaxSizeKeepsTheSpriteAspect) {
    struct Case {
        float w, h;
        Vector2 size;
    };
    // The longer side becomes 170 and the other follows: 200 x 100 is scaled by 170 / 200 = 0.85
    // to 170 x 85. The 50 x 50 sprite is enlarged, so the size is a target and not just an upper
    // limit.
    const Case cases[] = {{200, 100, {170, 85}}, {100, 200, {85, 170}}, {50, 50, {170, 170}}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("icon");
        auto* rect = go->AddComponent<RectTransform>();
        // Starts with stretched anchors, under which sizeDelta would be relative to the parent.
        // The helper has to bring them together for sizeDelta to be the real size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        auto* image = go->AddComponent<Image>();
        image->SetSprite(AssetDatabase::Create<Sprite>("s", Rect{0, 0, c.w, c.h}));
        core::ComponentUtilities::SetMaxSize(image, 170);
        EXPECT_EQ(rect->sizeDelta(), c.size);
        EXPECT_EQ(rect->anchorMax(), rect->anchorMin());
    }
    GameObject* bare = GameObject::Create("bare");
    auto* rect = bare->AddComponent<RectTransform>();
    rect->SetSizeDelta({10, 20});
    // An image without a sprite has no aspect to keep, so its size stays as it was.
    core::ComponentUtilities::SetMaxSize(bare->AddComponent<Image>(), 170);
    EXPECT_EQ(rect->sizeDelta(), Vector2(10, 20));
}

TEST_F(UiUtilitiesTest, ResetRectTransformStretchesOverTheParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<RectTransform>()->SetSizeDelta({300, 200});
    GameObject* child = GameObject::Create("child", parent->transform());
    auto* rect = child->AddComponent<RectTransform>();
    // Offset and scale start out wrong on purpose. After the reset the child fills the parent's
    // 300 x 200 at scale one.
    rect->SetAnchoredPosition({5, 5});
    rect->SetLocalScale({2, 2, 2});
    core::ComponentUtilities::ResetRectTransform(rect);
    EXPECT_EQ(rect->rect().size(), Vector2(300, 200));
    EXPECT_EQ(rect->localScale(), Vector3::one());
}

TEST_F(UiUtilitiesTest, ItemIconsByTypeAndNoneWithoutEntry) {
    auto* cash = AssetDatabase::Create<core::ItemData>("CashIcon");
    cash->itemType = core::ItemType::Cash;
    cash->m_IconSprite = AssetDatabase::Create<Sprite>("cash", Rect{0, 0, 10, 10});
    auto* manager = AssetDatabase::Create<core::ItemManagerSO>("Items");
    manager->m_ItemData = {cash};
    EXPECT_EQ(manager->GetSprite(core::ItemType::Cash), cash->m_IconSprite);
    // The repeated call checks that a second lookup finds the same sprite as the first.
    EXPECT_EQ(manager->GetSprite(core::ItemType::Cash), cash->m_IconSprite);
    // A type without an entry gives null.
    EXPECT_EQ(manager->GetSprite(core::ItemType::Nitro), nullptr);
}

TEST_F(UiUtilitiesTest, CountdownShowsEachSecondAndCompletesOneIntervalAfterZero) {
    Text* text = MakeText();
    auto* host = GameObject::Create("host")->AddComponent<CountdownHost>();
    std::vector<std::string> shown;
    int completed = 0;
    host->StartCoroutine(core::DateTimeUtilities::CountDownRealtime(text, 3.0, core::ToStringType::h2m2s2, ":", 1.0f,
                                                                    [&] { ++completed; }));
    // The first text is there before any frame, since the coroutine runs up to its first wait when
    // it is started.
    shown.push_back(text->text());
    // With game time stopped, the countdown can advance only by real time.
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) {
        Frame(1.0);
        shown.push_back(text->text());
    }
    // Three frames lead from 0:03 to 0:00. The fourth leaves the text alone and is the extra
    // interval after which the completion callback has run once.
    EXPECT_EQ(shown, (std::vector<std::string>{"0:03", "0:02", "0:01", "0:00", "0:00"}));
    EXPECT_EQ(completed, 1);
}

TEST_F(UiUtilitiesTest, MessageLabelHidesOneSecondAfterTheFirstCall) {
    Text* text = MakeText();
    auto* label = GameObject::Create("Label")->AddComponent<core::IOSControl>();
    label->textNoti = text;
    label->ShowMessage("first");
    Frame(0.5);
    // The new text appears at once, but the hide time stays at 1 s after the first call. If this
    // call restarted the wait, the label would still be visible at 0.5 + 0.5 s.
    label->ShowMessage("second");
    EXPECT_EQ(text->text(), "second");
    Frame(0.5);
    EXPECT_FALSE(text->gameObject()->activeSelf());
}
