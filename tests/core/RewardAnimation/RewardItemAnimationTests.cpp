/*
 * Follows reward items through their life: the channel's Play picks or builds an instance and
 * starts its appearance, Idle makes it bob, and Disappear sends it to a counter, after which it is
 * free again. The fixture builds two templates in code, a normal item and a cash item with coins,
 * and a small screen with a start, an end and a parent layer. Callbacks put into the request
 * record when the stages complete and in which order the update keys run. Most checks depend on
 * exact times, so tests advance in fixed frames and state the sum that leads to each moment.
 */
#include <string>
#include <variant>
#include <vector>

#include "core/GameUtilities/ItemManagerSO.h"
#include "core/RewardAnimation/RewardCashItemAnimation.h"
#include "core/RewardAnimation/RewardItemAnimationChannel.h"
#include "core/RewardAnimation/RewardLocation.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::ItemType;
using core::RewardItemAnimation;
using core::RewardLocation;

namespace {

constexpr float kStart = 0.5f;   // appear duration of both templates
constexpr float kEnd = 0.6f;     // disappear duration of both templates
constexpr int kCoins = 10;       // coins of the cash template
constexpr float kFrame = 0.05f;  // one test frame

// One invocation of an update key: which key, with what, when.
struct KeyCall {
    int key;
    // Holds nothing for a normal item, a float when cash flies to a counter, and the int 0 when
    // cash has no counter.
    core::UiUpdateArgument argument;
    // Unscaled time, so the record still advances when a test stops the time scale.
    double time;
};

class RewardFlyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed gives the same random values in every run.
        Random::InitState(7);
        screen = GameObject::Create("screen")->AddComponent<RectTransform>();
        screen->SetSizeDelta({1000, 1000});
        // The points share the screen as parent, so their anchored positions can be compared
        // directly.
        layer = MakePoint("layer", {0, 0});
        start = MakePoint("chest", {-100, -300});
        end = MakePoint("row", {200, 0});
        icons = AssetDatabase::Create<core::ItemManagerSO>("Items");
        // Nitro is the one type with an icon here; the other types are used without a sprite.
        auto* nitroIcon = AssetDatabase::Create<core::ItemData>("NitroIcon");
        nitroIcon->itemType = ItemType::Nitro;
        nitroIcon->m_IconSprite = AssetDatabase::Create<Sprite>("nitro", Rect{0, 0, 10, 10});
        icons->m_ItemData = {nitroIcon};
        channel = AssetDatabase::Create<core::RewardItemAnimationChannel>("RewardChannel");
        // A template is a name and a function that fills an empty root. The functions capture the
        // fixture, so instances can be built only while it exists.
        channel->m_PrefabNormal = {"RewardItem",
                                   [this](GameObject& root) { BuildItem<RewardItemAnimation>(root); }};
        channel->m_PrefabCash = {"RewardCash", [this](GameObject& root) {
                                     auto* cash = BuildItem<core::RewardCashItemAnimation>(root);
                                     for (int i = 0; i < kCoins; ++i) {
                                         // Coins hang under the root and not under the item, so
                                         // shrinking the item to zero does not shrink them. It
                                         // also lets their local positions be compared with the
                                         // item's.
                                         GameObject* coin = GameObject::Create("coin", root.transform());
                                         cash->m_Coin.emplace_back(coin->AddComponent<RectTransform>());
                                     }
                                 }};
    }

    // Builds root, item and amount as a chain. The animation moves and scales the item, which
    // carries the icon and the text along, while the root stays in place as the frame for local
    // positions.
    template <class T>
    T* BuildItem(GameObject& root) {
        root.AddComponent<RectTransform>();
        auto* animation = root.AddComponent<T>();
        GameObject* item = GameObject::Create("item", root.transform());
        animation->m_ItemTransform = item->AddComponent<RectTransform>();
        animation->m_IconGraphic = item->AddComponent<Image>();
        GameObject* amount = GameObject::Create("amount", item->transform());
        amount->AddComponent<RectTransform>();
        animation->m_Amount = amount->AddComponent<Text>();
        animation->m_ItemManager = icons;
        animation->m_StartDuration = kStart;
        animation->m_EndDuration = kEnd;
        return animation;
    }

    RectTransform* MakePoint(const std::string& name, Vector2 position) {
        auto* rect = GameObject::Create(name, screen)->AddComponent<RectTransform>();
        rect->SetAnchoredPosition(position);
        return rect;
    }

    RewardLocation* MakeCounter(RewardLocation::LocationType type, Vector2 position) {
        RectTransform* counter = MakePoint("counter", position);
        // The location registers under its type when enabled, so it stays inactive until its
        // fields are set. The activation below also makes it the counter enabled last.
        counter->gameObject()->SetActive(false);
        auto* location = counter->gameObject()->AddComponent<RewardLocation>();
        location->m_Type = type;
        // The shake runs on this child, so the location's own transform, at which items aim, keeps
        // still.
        location->m_Graphic = GameObject::Create("graphic", counter)->AddComponent<RectTransform>();
        counter->gameObject()->SetActive(true);
        return location;
    }

    // Delays, flags and the target counter keep their defaults; tests change them on the returned
    // copy before calling Play.
    RewardItemAnimation::Data Request(ItemType type, int amount) {
        RewardItemAnimation::Data data;
        data.appearData.itemType = type;
        data.appearData.amount = amount;
        data.appearData.startTransform = start;
        data.appearData.endTransform = end;
        data.appearData.parent = layer;
        data.appearData.onCompleted = [this] { appearedAt.push_back(Time::unscaledTime()); };
        // Two keys are the least that can reveal the order in which they run.
        for (int key = 0; key < 2; ++key)
            data.disappearData.uiUpdateKey.push_back([this, key](const core::UiUpdateArgument& argument) {
                keys.push_back({key, argument, Time::unscaledTime()});
            });
        data.disappearData.onCompleted = [this] { finishedAt.push_back(Time::unscaledTime()); };
        return data;
    }

    static Transform* Item(RewardItemAnimation* animation) { return animation->m_ItemTransform.Get(); }
    static Vector3 WorldOf(const Transform* t) { return t->position(); }
    // Runs frames until the time has passed.
    static void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    RectTransform* screen = nullptr;
    RectTransform* layer = nullptr;
    RectTransform* start = nullptr;
    RectTransform* end = nullptr;
    core::ItemManagerSO* icons = nullptr;
    core::RewardItemAnimationChannel* channel = nullptr;
    std::vector<KeyCall> keys;       // update keys in the order they ran
    std::vector<double> appearedAt;  // appear completions
    std::vector<double> finishedAt;  // disappear completions
};

// Compares x and y within half a unit and ignores z.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

}  // namespace

TEST_F(RewardFlyTest, PlayHandsOutAFreeInstanceOfTheItemsKindOnly) {
    RewardItemAnimation* cash = channel->Play(Request(ItemType::Cash, 10));
    ASSERT_NE(dynamic_cast<core::RewardCashItemAnimation*>(cash), nullptr);
    EXPECT_EQ(cash->transform()->parent(), layer);
    // The first instance is still playing, so the second request must get another one.
    EXPECT_EQ(channel->Play(Request(ItemType::Cash, 5)) == cash, false);  // busy

    cash->Disappear(true, nullptr);
    // One tenth of a second more than the disappearance takes, so the instance is surely free.
    Run(kEnd + 0.1f);
    ASSERT_FALSE(cash->IsPlay());
    // A free cash instance exists now, but the normal kind is asked for, so a new one must be
    // built. The next cash request then takes the free one.
    RewardItemAnimation* nitro = channel->Play(Request(ItemType::Nitro, 1));
    ASSERT_NE(nitro, nullptr);
    EXPECT_NE(nitro, cash);
    EXPECT_EQ(dynamic_cast<core::RewardCashItemAnimation*>(nitro), nullptr);
    EXPECT_EQ(channel->Play(Request(ItemType::Cash, 3)), cash);

    nitro->Disappear(true, nullptr);
    Run(kEnd + 0.1f);
    // Shield uses the normal template too, and so gets the instance that nitro has released.
    EXPECT_EQ(channel->Play(Request(ItemType::Shield, 1)), nitro);

    // A destroyed instance leaves the pool.
    RewardItemAnimation* busyCash = cash;
    busyCash->Disappear(true, nullptr);
    Run(kEnd + 0.1f);
    // Destroyed at once and not at the end of a frame, so the next Play meets a pool whose free
    // instance is already gone.
    Object::DestroyImmediate(busyCash->gameObject());
    RewardItemAnimation* fresh = channel->Play(Request(ItemType::Cash, 1));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsPlay());
}

// The reported appear time is 0.2 + 0.5 = 0.7 s and leaves out delayEnd. The item is in place at
// 0.7 s, but the completion callback comes at 0.8 s.
TEST_F(RewardFlyTest, NormalItemAppearsIdlesAndFliesToItsCounter) {
    RewardLocation* counter = MakeCounter(RewardLocation::LocationType::Nitro, {400, 400});
    auto data = Request(ItemType::Nitro, 25);
    data.appearData.delay = 0.2f;
    data.appearData.delayEnd = 0.1f;
    RewardItemAnimation* item = channel->Play(data);
    EXPECT_FLOAT_EQ(item->GetDurationAppear(), 0.2f + kStart);
    EXPECT_EQ(item->m_IconGraphic->sprite(), icons->GetSprite(ItemType::Nitro));
    EXPECT_EQ(item->m_Amount->text(), "25");
    EXPECT_EQ(Item(item)->localScale(), Vector3(0, 0, 0));
    ExpectNear(WorldOf(Item(item)), WorldOf(start));

    Run(0.2f + kStart);
    ExpectNear(WorldOf(Item(item)), WorldOf(end));
    EXPECT_EQ(Item(item)->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(appearedAt.empty());  // the pause of delayEnd is part of the appear tween
    Run(0.1f);
    ASSERT_EQ(appearedAt.size(), 1u);

    const float restY = Item(item)->localPosition().y;
    // The argument is a delay: nothing moves for 0.25 s, then the item rises 15 units in 0.75 s
    // and sinks back in another 0.75 s.
    item->Idle(0.25f);
    Run(0.25f);
    EXPECT_NEAR(Item(item)->localPosition().y, restY, 0.01f);
    Run(0.75f);
    EXPECT_NEAR(Item(item)->localPosition().y, restY + 15.0f, 0.01f);
    Run(0.75f);
    EXPECT_NEAR(Item(item)->localPosition().y, restY, 0.01f);

    // No counter is passed, so the item finds the nitro counter by itself. One frame before the
    // end nothing has been reported; the last frame brings the landing, the keys and the
    // completion together.
    item->Disappear(false, nullptr);
    Run(kEnd - kFrame);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(item->IsPlay());
    Run(kFrame);
    ExpectNear(WorldOf(Item(item)), WorldOf(counter->transform()));
    EXPECT_EQ(Item(item)->localScale(), Vector3(0, 0, 0));
    EXPECT_FALSE(item->IsPlay());
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].key, 1);  // last to first
    EXPECT_EQ(keys[1].key, 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(keys[0].argument));
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_TRUE(Tweens::IsTweening(counter->m_Graphic.Get()));  // the counter shakes on arrival
    // The counter that was found is written back into the item's data.
    EXPECT_EQ(item->GetData().disappearData.endTransform.Get(), counter->transform());
}

TEST_F(RewardFlyTest, AppearIgnoresTheTimeScaleWhileIdleWaitsForIt) {
    RewardItemAnimation* item = channel->Play(Request(ItemType::Shield, 1));
    // Set to 0 while the item is appearing: the appearance must still complete, since it runs on
    // unscaled time.
    Time::SetTimeScale(0);
    Run(kStart + kFrame);
    EXPECT_EQ(appearedAt.size(), 1u);
    const float restY = Item(item)->localPosition().y;
    // There is no delay, so a still item after half a second shows that the bobbing waits for
    // scaled time.
    item->Idle(0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Item(item)->localPosition().y, restY);
    item->Disappear(true, nullptr);
    Run(kEnd + kFrame);
    EXPECT_FALSE(item->IsPlay());
}

// The item skips the flight and grows where it will rest. After half of the appear time its scale
// must lie around one half while its position is already final.
TEST_F(RewardFlyTest, IgnoreMoveStartPopsUpAtTheEndPlace) {
    auto data = Request(ItemType::Nitro, 2);
    data.appearData.ignoreMoveStart = true;
    // Makes the item disappear by itself when the appearance completes; the test does not call
    // Disappear.
    data.appearData.disappearOnCompleted = true;
    RewardItemAnimation* item = channel->Play(data);
    ExpectNear(WorldOf(Item(item)), WorldOf(end));
    Run(kStart / 2);
    ExpectNear(WorldOf(Item(item)), WorldOf(end));
    EXPECT_GT(Item(item)->localScale().x, 0.3f);
    EXPECT_LT(Item(item)->localScale().x, 0.7f);
    Run(kStart / 2);
    EXPECT_EQ(appearedAt.size(), 1u);
    Run(kEnd + kFrame);  // disappears by itself, in place: there is no nitro counter
    ExpectNear(WorldOf(Item(item)), WorldOf(end));
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_FALSE(item->IsPlay());
}

TEST_F(RewardFlyTest, CashCountsUpThenABurstOfCoinsUpdatesTheCounterWhenTheFirstLands) {
    RewardLocation* counter = MakeCounter(RewardLocation::LocationType::Cash, {-400, 450});
    auto* cash = dynamic_cast<core::RewardCashItemAnimation*>(channel->Play(Request(ItemType::Cash, 1250)));
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->m_Amount->text(), "");
    EXPECT_EQ(cash->m_Amount->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_FALSE(cash->m_Coin[0]->gameObject()->activeSelf());
    // 0.5 s to appear, 0.15 s of pause and 0.5 s of counting make 1.15 s.
    EXPECT_FLOAT_EQ(cash->GetDurationAppear(), kStart + 0.5f + 0.15f);

    // At 0.9 s the count is halfway through its half second, so the text must be neither empty nor
    // final. The exact number is left open.
    Run(kStart + 0.15f + 0.25f);
    const std::string midway = cash->m_Amount->text();
    EXPECT_NE(midway, "");
    EXPECT_NE(midway, "1,250");
    // Goes on to 1.5 s, which completes the count and lets the enlarged text settle back to scale
    // 1.
    Run(0.25f + 0.35f);
    EXPECT_EQ(cash->m_Amount->text(), "1,250");
    EXPECT_EQ(cash->m_Amount->transform()->localScale(), Vector3(1, 1, 1));

    const double disappearAt = Time::unscaledTime();
    cash->Disappear(true, counter);
    // The flight to a counter adds 1 s for the spread of the coins: 0.6 + 1.0 = 1.6 s.
    EXPECT_FLOAT_EQ(cash->GetDurationDisappear(), kEnd + 1.0f);
    for (const auto& coin : cash->m_Coin) {
        EXPECT_TRUE(coin->gameObject()->activeSelf());
        // Coins start exactly at the item; both positions are local to the same root.
        EXPECT_EQ(coin->localPosition(), Item(cash)->localPosition());
    }
    Run(0.1f + kEnd - kFrame);  // coin 0 lands 0.1 + D after the start
    // Large frames stop at 0.65 s. Steps of 0.01 s then close in on the landing at 0.70 s: at 0.69
    // s no key has run, at 0.71 s both have.
    Frames(4, 0.01);
    EXPECT_TRUE(keys.empty());
    Frames(2, 0.01);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].key, 1);
    EXPECT_NEAR(keys[0].time - disappearAt, 0.1 + kEnd, 0.011);
    ASSERT_TRUE(std::holds_alternative<float>(keys[0].argument));
    // One coin of ten has landed, which leaves 0.9.
    EXPECT_FLOAT_EQ(std::get<float>(keys[0].argument), 0.9f);
    // The coins' positions are local to the cash root, so the counter's world position is
    // converted into the same space.
    const Vector3 target = cash->transform()->InverseTransformPoint(counter->transform()->position());
    ExpectNear(cash->m_Coin[0]->localPosition(), target);

    // 1.6 - 0.71 - 0.05 = 0.84 s rounds to 17 frames, which ends at 1.56 s, just before the
    // finish. The two frames after it pass 1.6 s.
    Run(kEnd + 1.0f - 0.71f - kFrame);  // the whole disappear lasts D + 1.0
    EXPECT_TRUE(cash->IsPlay());
    Run(2 * kFrame);
    EXPECT_FALSE(cash->IsPlay());
    ExpectNear(cash->m_Coin[kCoins - 1]->localPosition(), target);
    EXPECT_EQ(keys.size(), 2u);  // cash fires its keys once, not again at the end
    EXPECT_EQ(finishedAt.size(), 1u);
}

TEST_F(RewardFlyTest, WithoutACounterCashUpdatesAtOnceAndOtherKindsAtTheEnd) {
    struct Case {
        ItemType type;
        bool keysAtOnce;
    };
    const Case cases[] = {{ItemType::Cash, true}, {ItemType::Shield, false}, {ItemType::Nitro, false}};
    // A cash counter exists but is inactive, and must be treated as if there were none.
    MakeCounter(RewardLocation::LocationType::Cash, {0, 400})->gameObject()->SetActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Keys from the previous case would otherwise be counted here.
        keys.clear();
        RewardItemAnimation* item = channel->Play(Request(c.type, 3));
        // 1.5 s is long enough for cash as well, whose appearance takes 1.15 s.
        Run(kStart + 1.0f);
        const Vector3 place = WorldOf(Item(item));
        item->Disappear(false, nullptr);
        // With nowhere to fly, cash runs its keys inside the Disappear call, and its duration
        // drops to the plain 0.6 s without the extra second for coins.
        if (c.keysAtOnce) {
            ASSERT_EQ(keys.size(), 2u);
            ASSERT_TRUE(std::holds_alternative<int>(keys[0].argument));
            EXPECT_EQ(std::get<int>(keys[0].argument), 0);
            EXPECT_FLOAT_EQ(item->GetDurationDisappear(), kEnd);
        } else {
            EXPECT_TRUE(keys.empty());
        }
        Run(kEnd + kFrame);
        ExpectNear(WorldOf(Item(item)), place);
        EXPECT_EQ(Item(item)->localScale(), Vector3(0, 0, 0));
        // Two in total for each kind: cash does not repeat its keys at the end, and the others run
        // theirs only now.
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0].key, 1);
        EXPECT_FALSE(item->IsPlay());
    }
}

// Enabled counters are remembered in order, and the newest of the matching type wins. When it is
// disabled, the one enabled before it takes over.
TEST_F(RewardFlyTest, FliesAimAtTheCounterEnabledLast) {
    RewardLocation* first = MakeCounter(RewardLocation::LocationType::Cash, {-300, 400});
    RewardLocation* second = MakeCounter(RewardLocation::LocationType::Cash, {300, 400});
    MakeCounter(RewardLocation::LocationType::Nitro, {0, 400});
    RewardItemAnimation* item = channel->Play(Request(ItemType::CarD3, 1));  // every other type aims at cash
    EXPECT_EQ(item->GetLocation(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(item->GetLocation(), first);
    // Shield gets no location even though a cash and a nitro counter are active.
    EXPECT_EQ(channel->Play(Request(ItemType::Shield, 1))->GetLocation(), nullptr);

    Run(kStart + kFrame);
    item->Disappear(false, nullptr);
    Run(kEnd + kFrame);
    ExpectNear(WorldOf(Item(item)), WorldOf(first->transform()));
    EXPECT_TRUE(Tweens::IsTweening(first->m_Graphic.Get()));
    // Disabling the counter during its shake must stop the tween on its graphic.
    first->gameObject()->SetActive(false);
    EXPECT_FALSE(Tweens::IsTweening(first->m_Graphic.Get()));
}
