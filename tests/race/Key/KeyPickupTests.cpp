/*
 * Tests a level's reward key and the HUD part that answers it, which meet only at two event
 * channels. A key touched by the player's car raises its viewport point on the collect channel,
 * and a key clearly seen by the camera raises one on the hint channel. The first fixture records
 * those raises; the second builds on it but raises the channels itself, then follows the key
 * graphic, the overlay and the time scale. Objects whose activation matters are created inactive,
 * wired, and then switched on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "race/Key/GamePlayRewardKey.h"
#include "race/Key/UICollectKey.h"
#include "race/Key/UICollectKeySlowMotion.h"
#include "race/Player/PlayerCarController.h"
#include "race/UI/RectInOutSizeDeltaAnimation.h"
#include "race/support/TriggerRig.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

// The overlay template is registered under this key and the HUD's asset reference looks it up by
// the same one, so the two must stay equal.
constexpr const char* kOverlayKey = "UICollectKeySlowMotion";

// The game-play record without a whole player save behind it.
class BoundGamePlayData : public state::GamePlayDataSO {
public:
    using state::GamePlayDataSO::GamePlayDataSO;
    // Installs a fresh default record, so no key count or hint flag comes over from another test.
    void Bind() { data = std::make_shared<state::GamePlayData>(); }
};

// A key 18 m ahead of the level's camera, in the middle of its square view, with its channels heard.
class KeyPickupTest : public TriggerRig {
protected:
    void SetUp() override {
        TriggerRig::SetUp();
        camera->SetAspect(1.0f);
        gamePlay = engine::AssetDatabase::Create<BoundGamePlayData>("GamePlayDataSO");
        gamePlay->Bind();
        collectChannel = engine::AssetDatabase::Create<core::Vector3EventChannelSO>("CollectKey");
        collectChannel->OnEventRaised.Add([this](Vector3 p) { collected.push_back(p); });
        slowMotionChannel = engine::AssetDatabase::Create<core::Vector2EventChannelSO>("SlowMotionKey");
        slowMotionChannel->OnEventRaised.Add([this](Vector2 v) { hints.push_back(v); });
        key = AddKey({0.0f, 3.0f, 10.0f});
    }

    // Builds a key the way the component expects it: the pickup on the root, a tagged model with a
    // trigger collider below it, and an explosion that starts hidden. All keys made here share the
    // channels, the game-play record and the sound counter, so raises and sounds add up across
    // them.
    race::GamePlayRewardKey* AddKey(Vector3 position) {
        GameObject* root = GameObject::Create("Key", level->transform());
        root->transform()->SetPosition(position);
        auto* pickup = root->AddComponent<race::GamePlayRewardKey>();
        GameObject* shown = GameObject::Create("KeyModel", root->transform());
        shown->SetTag(race::GamePlayRewardKey::kKeyTag);
        auto* visible = shown->AddComponent<engine::BoxCollider>();
        visible->SetIsTrigger(true);
        GameObject* explosion = GameObject::Create("Explosion", root->transform());
        explosion->SetActive(false);
        pickup->m_CollectKeyChannel = collectChannel;
        pickup->m_SlowMotionChannel = slowMotionChannel;
        pickup->m_MainCamera = camera;
        pickup->m_GamePlayData = gamePlay;
        pickup->m_AudioCollect.m_AudioCueEventChannel = &CountingChannel(cues);
        pickup->m_Key = shown;
        pickup->m_Explosion = explosion;
        pickup->m_KeyVisibleCollider = visible;
        return pickup;
    }
    // A box 10 wide, 10 high and 1 deep. Placed at z = 0 it stands between the camera at z = -8
    // and a key at z = 10.
    GameObject* AddWall(Vector3 position) {
        GameObject* wall = GameObject::Create("Wall", level->transform());
        wall->transform()->SetPosition(position);
        wall->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
        return wall;
    }
    uint8_t Keys() const { return gamePlay->Data()->KeyCollect(); }

    BoundGamePlayData* gamePlay = nullptr;
    core::Vector3EventChannelSO* collectChannel = nullptr;
    core::Vector2EventChannelSO* slowMotionChannel = nullptr;
    race::GamePlayRewardKey* key = nullptr;
    std::vector<Vector3> collected;  // the collect channel's points
    std::vector<Vector2> hints;      // the hint channel's points
    int cues = 0;                    // pickup sounds
};

TEST_F(KeyPickupTest, OnlyThePlayersCarCollectsTheKey) {
    struct Case {
        const char* name;
        bool player, withActor, tagged;
        bool collects;
    };
    // The collecting case has to come last: all rows share one key, and the three refusals must
    // leave it whole for the player.
    const Case cases[] = {
        {"computer car", false, true, true, false},
        {"body without actor", false, false, true, false},
        {"untagged collider", true, true, false, false},
        {"player", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Car& car = AddCar(c.name, c.player, c.withActor);
        if (!c.tagged) car.shell->gameObject()->SetTag("Untagged");
        Frame();
        // The callback is called directly, so the result depends on the car and its collider and
        // not on a physics overlap.
        key->OnTriggerEnter(*car.shell);
        EXPECT_EQ(collected.size(), c.collects ? 1u : 0u);
        EXPECT_EQ(Keys(), c.collects ? 1 : 0);
        EXPECT_EQ(cues, c.collects ? 1 : 0);
        EXPECT_EQ(key->m_Key->activeSelf(), !c.collects);
        EXPECT_EQ(key->m_Explosion->activeSelf(), c.collects);
    }
    ASSERT_EQ(collected.size(), 1u);
    // The key lies on the camera's axis, hence the centre of the viewport, 0.5 in both directions.
    EXPECT_NEAR(collected[0].x, 0.5f, 1e-4f);
    EXPECT_NEAR(collected[0].y, 0.5f, 1e-4f);
    EXPECT_FALSE(key->LevelHasKey());
    // A collected key refuses to be placed again.
    EXPECT_FALSE(key->Generate(Vector3{0, 0, 5}, engine::Quaternion::identity()));
}

TEST_F(KeyPickupTest, TheSavedKeyCountStopsAtItsTop) {
    // The count is a uint8_t, so 255 is its top and one more unchecked step would wrap it to 0.
    gamePlay->Data()->SetKeyCollect(255);
    Car& player = AddCar("Player", true);
    Frame();
    key->OnTriggerEnter(*player.shell);
    EXPECT_EQ(Keys(), 255);
}

// The check raises the hint once, at the key's viewport point, only for a close key well inside the view
// that the line from the camera meets first.
TEST_F(KeyPickupTest, TheCheckRaisesTheHintOnlyForAClearViewOfANearKey) {
    // The fixture's own key stands exactly where the first case puts its key. Left active, its
    // collider could be the one the sight line meets.
    key->gameObject()->SetActive(false);
    struct Case {
        const char* name;
        Vector3 position;
        bool walled;
        bool hint;
    };
    // With the camera at z = -8, z = 72 is 80 m away. The two left-hand rows share the 18 m depth
    // and differ only in x, so they enclose the window's left edge. An offset of 6 m passes to the
    // left but fails downward, so in this square view the window reaches less far down than left.
    const Case cases[] = {
        {"in the middle", {0.0f, 3.0f, 10.0f}, false, true},
        {"80 m away", {0.0f, 3.0f, 72.0f}, false, false},
        {"behind the camera", {0.0f, 3.0f, -20.0f}, false, false},
        {"left of the middle window", {-8.3f, 3.0f, 10.0f}, false, false},
        {"inside the window's left edge", {-6.0f, 3.0f, 10.0f}, false, true},
        {"below the middle window", {0.0f, -3.0f, 10.0f}, false, false},
        {"behind a wall", {0.0f, 3.0f, 10.0f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hints.clear();
        // A hint sets this flag in the shared record. Without the reset, a row that expects no
        // hint would still find it set by an earlier one.
        gamePlay->Data()->SetDisableSlowMotionKey(false);
        race::GamePlayRewardKey* checked = AddKey(c.position);
        GameObject* wall = c.walled ? AddWall({0.0f, 3.0f, 0.0f}) : nullptr;
        Frame();
        checked->StartCoroutine(checked->IECheckSlowMotion());
        // Several frames pass so that a check raising its hint again each frame would show up as a
        // count above 1.
        Frames(5);
        ASSERT_EQ(hints.size(), c.hint ? 1u : 0u);
        EXPECT_EQ(gamePlay->Data()->DisableSlowMotionKey(), c.hint);
        if (c.hint) {
            const Vector3 expected = camera->WorldToViewportPoint(c.position);
            EXPECT_NEAR(hints[0].x, expected.x, 1e-4f);
            EXPECT_NEAR(hints[0].y, expected.y, 1e-4f);
        }
        // Removed at once, so that neither its collider nor its running check reaches into the
        // next row.
        GameObject::DestroyImmediate(checked->gameObject());
        if (wall) GameObject::DestroyImmediate(wall);
    }
}

// Two keys watched behind a wall; once the wall is gone only the key still enabled raises the hint.
TEST_F(KeyPickupTest, DisablingTheKeyStopsTheCheck) {
    GameObject* wall = AddWall({0.0f, 3.0f, 0.0f});
    race::GamePlayRewardKey* other = AddKey({0.0f, 3.0f, 10.0f});
    Frame();
    key->StartCoroutine(key->IECheckSlowMotion());
    other->StartCoroutine(other->IECheckSlowMotion());
    // Both checks run for a few frames with the view blocked, which shows they keep waiting
    // without raising anything.
    Frames(3);
    EXPECT_TRUE(hints.empty());
    // Disabling comes before the wall goes; in the other order this key could still raise its
    // hint.
    key->SetEnabled(false);
    GameObject::DestroyImmediate(wall);
    Frames(5);
    EXPECT_EQ(hints.size(), 1u);
}

// The HUD's key part on a 1080 × 1920 rectangle, a frozen-race car of its own, the overlay template
// under its key: a circle growing from nothing to 300 in 0.5 s and shrinking to nothing in 0.5 s.
class KeyHintTest : public KeyPickupTest {
protected:
    void SetUp() override {
        KeyPickupTest::SetUp();
        // The template has to be in the catalog before any hint is raised, because the raise is
        // what starts the overlay's loading.
        engine::Addressables::Catalog().AddTemplate(kOverlayKey, OverlayPrefab());
        engine::Addressables::InitializeAsync();
        GameObject* carObject = GameObject::Create("PlayerCar");
        // The object stays inactive until the component is disabled, so the controller never gets
        // enabled on the way.
        carObject->SetActive(false);
        car = carObject->AddComponent<race::PlayerCarController>();
        car->SetEnabled(false);  // its own time-scale control stays out of the way
        carObject->SetActive(true);

        GameObject* part = GameObject::Create("CollectKey");
        // Kept inactive until every reference is set, so that activation finds the channels and
        // the car in place.
        part->SetActive(false);
        part->AddComponent<engine::RectTransform>()->SetSizeDelta({1080.0f, 1920.0f});
        hud = part->AddComponent<race::UICollectKey>();
        GameObject* graphic = GameObject::Create("KeyGraphic", part->transform());
        hud->m_GraphicRect = graphic->AddComponent<engine::RectTransform>();
        graphic->SetActive(false);
        hud->m_PlayerCar = car;
        hud->m_CollectKeyChannel = collectChannel;
        hud->m_SlowMotionChannel = slowMotionChannel;
        hud->m_UICollectKeySlowMotion = engine::AssetReference(kOverlayKey);
        part->SetActive(true);
        Frame();
    }
    void TearDown() override {
        // The catalog is shared by the whole process, so the template is taken out again before
        // the scene goes.
        engine::Addressables::Catalog().Clear();
        KeyPickupTest::TearDown();
    }

    // Describes the overlay as a builder that runs on a new root for each instance, so every
    // pointer made inside belongs to that one overlay.
    static engine::Prefab OverlayPrefab() {
        return {"Overlay", [](GameObject& root) {
                    root.AddComponent<engine::RectTransform>();
                    auto* overlay = root.AddComponent<race::UICollectKeySlowMotion>();
                    GameObject* circle = GameObject::Create("Circle", root.transform());
                    auto* circleRect = circle->AddComponent<engine::RectTransform>();
                    circleRect->SetSizeDelta({0.0f, 0.0f});
                    auto* animation = circle->AddComponent<race::RectInOutSizeDeltaAnimation>();
                    animation->rect = circleRect;
                    animation->targetValueIn = {300.0f, 300.0f};
                    animation->targetValueOut = {0.0f, 0.0f};
                    // The animation drives the overlay's life: the end of growing leads to the
                    // hint, the end of shrinking to the release.
                    animation->onCompleteIn.Add(overlay, &race::UICollectKeySlowMotion::OnShowCompleted);
                    animation->onCompleteOut.Add(overlay, &race::UICollectKeySlowMotion::Release);
                    GameObject* hint = GameObject::Create("Hint", root.transform());
                    hint->SetActive(false);
                    GameObject* tap = GameObject::Create("Tap", root.transform());
                    tap->SetActive(false);
                    overlay->m_CircleTransform = circleRect;
                    overlay->m_CircleAnimation = animation;
                    overlay->m_TutorialRect = hint->AddComponent<engine::RectTransform>();
                    overlay->m_TapToContinue = tap;
                }};
    }
    // Looks the overlay up below the HUD part each time, and gives null when none is there, as
    // after a failed load.
    race::UICollectKeySlowMotion* Overlay() const {
        return hud->gameObject()->GetComponentInChildren<race::UICollectKeySlowMotion>(true);
    }

    race::PlayerCarController* car = nullptr;
    race::UICollectKey* hud = nullptr;
};

TEST_F(KeyHintTest, TheKeyGraphicFlashesAboveTheKeysPoint) {
    // On the 1080 × 1920 rectangle the point 0.5, 0.5 becomes 540, 960, and the graphic sits 150
    // above it at 1110. The third value, the depth, does not enter the position.
    collectChannel->RaiseEvent({0.5f, 0.5f, 18.0f});
    const engine::RectTransform* graphic = hud->m_GraphicRect.Get();
    EXPECT_TRUE(graphic->gameObject()->activeSelf());
    EXPECT_EQ(graphic->anchoredPosition(), (Vector2{540.0f, 1110.0f}));
    // Called by hand in place of the flash animation's end.
    hud->AnimationCompleted();
    EXPECT_FALSE(graphic->gameObject()->activeSelf());
}

TEST_F(KeyHintTest, TheHintFreezesTheRaceUntilTheTapAndThenReleasesItself) {
    // A scale other than 1 shows that the race gets its former speed back and not merely a
    // default.
    Time::SetTimeScale(0.6f);
    slowMotionChannel->RaiseEvent({0.5f, 0.25f});
    // Checked before any frame has run: the freeze happens in the raise itself and does not wait
    // for the overlay to load.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frame(0.02);
    race::UICollectKeySlowMotion* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    const engine::RectTransform* circle = overlay->m_CircleTransform.Get();
    // The circle sits on the key's point itself: 0.25 of 1920 is 480.
    EXPECT_EQ(circle->anchoredPosition(), (Vector2{540.0f, 480.0f}));

    Frames(12, 0.02);  // the circle grows on real time while the race is frozen: 0.26 s of 0.5 s
    // The frame that loaded the overlay counts too: 13 frames of 0.02 s make 0.26 s, which is 52%
    // of the growth, or 156.
    EXPECT_NEAR(circle->sizeDelta().x, 300.0f * 0.52f, 1.0f);
    // That makes 27 frames or 0.54 s, just past the end of the growth, so the hint is out, 200
    // above the circle's centre.
    Frames(14, 0.02);
    EXPECT_NEAR(circle->sizeDelta().x, 300.0f, 1e-3f);
    const engine::RectTransform* hint = overlay->m_TutorialRect.Get();
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->anchoredPosition(), (Vector2{540.0f, 680.0f}));
    // These 95 frames are 1.9 s and the next 10 bring it to 2.1 s, so the tap prompt has to appear
    // between the two.
    Frames(95, 0.02);
    EXPECT_FALSE(overlay->m_TapToContinue->activeSelf());
    Frames(10, 0.02);
    EXPECT_TRUE(overlay->m_TapToContinue->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // The overlay destroys itself below, so its end is watched through this reference, which turns
    // false then; the raw pointer would dangle.
    const engine::Ref<race::UICollectKeySlowMotion> alive(overlay);
    overlay->ResumeGame();
    EXPECT_FALSE(overlay->m_TapToContinue->activeSelf());
    Frames(18, 0.02);  // the scale is back after a third of a second; the circle is still shrinking
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
    EXPECT_GT(circle->sizeDelta().x, 0.0f);
    EXPECT_TRUE(alive);
    // 28 frames since the tap make 0.56 s, past the 0.5 s of shrinking, whose end releases the
    // overlay.
    Frames(10, 0.02);
    EXPECT_FALSE(alive);
}

TEST_F(KeyHintTest, AnOverlayThatCannotBeLoadedResumesTheRace) {
    engine::LoadSimulation failing;
    failing.failure = "no such template";
    // Set up before the raise, because the load begins there.
    engine::Addressables::Simulate(kOverlayKey, failing);
    engine::ScopedLogCapture capture;
    Time::SetTimeScale(0.6f);
    slowMotionChannel->RaiseEvent({0.5f, 0.25f});
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // 0.4 s leaves room for the failed load and for the third of a second in which the scale
    // returned in the test above. Without this way out the race would stay frozen, as there is no
    // overlay to tap.
    Frames(20, 0.02);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(capture->ContainsText("the key hint could not be shown"));
}

}  // namespace
