/*
 * Checks what a street race does to the car's health and clock, and how the HUD and effects show
 * it. Hits go in through the collision channel; the heart manager consults the shield, plays an
 * impact, takes off damage by angle and raises the new health, which the HUD draws. The timer
 * counts down separately but shares the die and end-game channels with the heart manager, and the
 * fixture records both. A first crash or time-out freezes the game until a revive; the second
 * raises end-game instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "race/Modules/IPlayerShield.h"
#include "race/Street/CarHeartManager.h"
#include "race/Street/CarHeartUI.h"
#include "race/Street/StreetRacingEffects.h"
#include "race/Street/StreetRacingTimeManager.h"
#include "platform/haptics/FakeHaptics.h"
#include "services/support/CatalogueFixture.h"

using namespace race;
using engine::GameObject;
using engine::Vector3;

namespace {

// A shield that takes the hits while it is up.
class StubShield : public engine::Component, public IPlayerShield {
public:
    // Good for one hit: it drops the shield and reports whether it was up, so the next hit goes
    // through until UsingShield raises it again.
    bool OnShieldHitObstacle() override {
        const bool took = up;
        up = false;
        return took;
    }
    void UsingShield() override { up = true; }
    bool up = false;
};

// The street logic's health, countdown and effects on their channels, with the health HUD listening, and
// what the die and end-game channels heard.
class StreetHealthTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        heartChannel = engine::AssetDatabase::Create<core::FloatEventChannelSO>("Heart");
        dieChannel = engine::AssetDatabase::Create<core::BoolEventChannelSO>("Die");
        heartRevive = engine::AssetDatabase::Create<core::VoidEventChannelSO>("HeartRevive");
        timeRevive = engine::AssetDatabase::Create<core::VoidEventChannelSO>("TimeRevive");
        endGame = engine::AssetDatabase::Create<core::VoidEventChannelSO>("EndGame");
        hits = engine::AssetDatabase::Create<CollisionEventChannelSO>("Hits");
        timeChannel = engine::AssetDatabase::Create<core::Vector2EventChannelSO>("Time");
        dieChannel->OnEventRaised.Add([this](bool byTime) { died.push_back(byTime); });
        endGame->OnEventRaised.Add([this] { ++ended; });
        timeChannel->OnEventRaised.Add([this](engine::Vector2 value) { clock.push_back(value); });

        // The links are assigned after each AddComponent, so the build is held open until all of
        // them are in place; components that listen on a channel need it by the time they
        // subscribe.
        engine::Engine::BeginBuild();
        GameObject* logic = GameObject::Create("StreetLogic");
        effects = logic->AddComponent<StreetRacingEffects>();
        // Two impacts are the fewest that show the ring moving on and coming back. They start
        // inactive, so an active one must have been played.
        for (int i = 0; i < 2; ++i) {
            GameObject* impact = GameObject::Create("Impact" + std::to_string(i), logic->transform());
            impact->SetActive(false);
            effects->impactEffect.emplace_back(impact);
        }
        effects->smoke = GameObject::Create("Smoke", logic->transform());
        effects->explosion = GameObject::Create("Explosion", logic->transform());
        effects->smoke->SetActive(false);
        heart = logic->AddComponent<CarHeartManager>();
        heart->heartChangeChannel = heartChannel;
        heart->onDieChannel = dieChannel;
        heart->onReviveChannel = heartRevive;
        heart->onEndGameChannel = endGame;
        heart->carCollisionChannel = hits;
        heart->streetRacingEffect = effects;
        shield = logic->AddComponent<StubShield>();
        heart->SetUp(shield);
        timer = logic->AddComponent<StreetRacingTimeManager>();
        timer->_timeChange_Channel = timeChannel;
        timer->_onClick_Revive_Channel = timeRevive;
        timer->onDie_Channel = dieChannel;
        timer->onEndGameChannel = endGame;
        timer->_timeExtra = 10.0f;

        GameObject* hud = GameObject::Create("HeartHud");
        hud->AddComponent<engine::RectTransform>()->SetSizeDelta({800.0f, 600.0f});
        ui = hud->AddComponent<CarHeartUI>();
        ui->heartChangeChannel = heartChannel;
        ui->heartText = GameObject::Create("Text", hud->transform())->AddComponent<engine::Text>();
        ui->heartImage = GameObject::Create("Image", hud->transform())->AddComponent<engine::Image>();
        ui->gradientColor.SetKeys({{engine::Color::red(), 0.0f}, {engine::Color::green(), 1.0f}},
                                  {{1.0f, 0.0f}, {1.0f, 1.0f}});
        ui->hitEffect = GameObject::Create("Hit", hud->transform())->AddComponent<engine::ParticleSystem>();
        GameObject* warning = GameObject::Create("Warning", hud->transform());
        warning->AddComponent<engine::RectTransform>();
        ui->warningFullUI = warning->AddComponent<engine::ParticleSystem>();
        // Switched off so that a playing system was started by the HUD and not by waking up.
        for (engine::ParticleSystem* system : {ui->hitEffect.Get(), ui->warningFullUI.Get()})
            system->main().playOnAwake = false;
        engine::Engine::EndBuild();
    }

    void Hit(float angle) { hits->RaiseEvent({Vector3{1.0f, 0.0f, 2.0f}, angle}); }
    bool Active(const engine::Ref<GameObject>& object) const { return object->activeSelf(); }
    // Compares the whole parameter, so _crash matches action_name=_crash and no longer name that
    // begins with it.
    int SentActions(const std::string& action) const {
        int count = 0;
        for (const Event& event : Events())
            for (const std::string& parameter : event)
                if (parameter == "action_name=" + action) ++count;
        return count;
    }

    core::FloatEventChannelSO* heartChannel = nullptr;
    core::BoolEventChannelSO* dieChannel = nullptr;
    core::VoidEventChannelSO* heartRevive = nullptr;
    core::VoidEventChannelSO* timeRevive = nullptr;
    core::VoidEventChannelSO* endGame = nullptr;
    CollisionEventChannelSO* hits = nullptr;
    core::Vector2EventChannelSO* timeChannel = nullptr;
    StreetRacingEffects* effects = nullptr;
    CarHeartManager* heart = nullptr;
    StubShield* shield = nullptr;
    StreetRacingTimeManager* timer = nullptr;
    CarHeartUI* ui = nullptr;
    std::vector<bool> died;             // die channel: true for a time-out
    int ended = 0;                      // end-game raises
    std::vector<engine::Vector2> clock;  // seconds left, elapsed share
};

}  // namespace

TEST(StreetDamage, ByTheAngleTheHitLandsAt) {
    const struct {
        float angle;
        float damage;
    } cases[] = {
        {0.0f, 0.5f},    {7.0f, 0.5f},    {-7.0f, 0.5f},   {7.1f, 0.18f},  {20.0f, 0.18f},
        {-20.0f, 0.31f}, {25.0f, 0.18f},  {-25.0f, 0.31f}, {25.1f, 0.28f}, {-65.0f, 0.28f},
        {65.1f, 0.5f},   {115.0f, 0.5f},  {115.1f, 0.21f}, {-155.0f, 0.21f}, {160.0f, 0.18f},
        {172.9f, 0.18f}, {173.0f, 0.5f},  {-180.0f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CarHeartManager::Damage(c.angle), c.damage) << c.angle;
}

TEST_F(StreetHealthTest, HitsCostHealthTheFirstCrashFreezesAReviveRestoresAndTheNextEndsTheRace) {
    heart->StartRace();
    EXPECT_FLOAT_EQ(heart->CurrentHeart(), 1.0f);
    Hit(160.0f);  // 0.18 from behind
    EXPECT_FLOAT_EQ(heart->CurrentHeart(), 0.82f);
    Hit(-20.0f);  // 0.31 from the left
    Hit(140.0f);  // 0.21
    EXPECT_NEAR(heart->CurrentHeart(), 0.3f, 1e-5f);
    EXPECT_TRUE(Active(effects->smoke));
    // Health is shown as a whole percentage: 1 - 0.18 - 0.31 - 0.21 leaves 0.30.
    EXPECT_EQ(ui->heartText->text(), "30");
    const engine::Color shade = ui->gradientColor.Evaluate(heart->CurrentHeart());
    EXPECT_EQ(ui->heartImage->color(), shade);
    EXPECT_EQ(ui->heartText->color(), shade);
    EXPECT_TRUE(ui->warningFullUI->isPlaying());
    // The warning for low health plays once; at zero health, below, it loops.
    EXPECT_FALSE(ui->warningFullUI->main().loop);
    EXPECT_TRUE(died.empty());

    Hit(0.0f);  // head-on: 0.5
    EXPECT_FALSE(heart->IsAlive());
    EXPECT_EQ(heart->TimeCrash(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(died, std::vector<bool>{false});
    EXPECT_EQ(ended, 0);
    // The hit costs 0.5 with 0.3 left, and health stops at zero rather than going below.
    EXPECT_EQ(ui->heartText->text(), "0");
    EXPECT_TRUE(ui->warningFullUI->main().loop);
    // A crashed car takes no further hits.
    Hit(0.0f);
    EXPECT_EQ(heart->TimeCrash(), 1);

    heartRevive->RaiseEvent();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(heart->CurrentHeart(), 1.0f);
    EXPECT_FALSE(Active(effects->smoke));
    EXPECT_EQ(ui->heartText->text(), "100");
    EXPECT_FALSE(ui->warningFullUI->isPlaying());

    Hit(5.0f);
    // Both angles cost 0.5, one in the frontal band and one in the side band, so together they use
    // up the restored 1.0.
    Hit(-100.0f);
    EXPECT_EQ(heart->TimeCrash(), 2);
    EXPECT_EQ(ended, 1);
    // The second crash raises end-game in place of die, and leaves time running.
    EXPECT_EQ(died.size(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(SentActions("_crash"), 2);
    // Three hits, the crash and the two after the revive make six; the hit on the crashed car
    // gives no pulse.
    EXPECT_EQ(fakes.haptics->Calls().size(), 6u);  // one pulse per loss
}

TEST_F(StreetHealthTest, AShieldTakesAHitWithTheImpactButNoDamageAndAFinishedRaceTakesNone) {
    heart->StartRace();
    shield->UsingShield();
    Hit(0.0f);
    EXPECT_FLOAT_EQ(heart->CurrentHeart(), 1.0f);
    EXPECT_FALSE(shield->up);
    EXPECT_TRUE(Active(effects->impactEffect[0]));
    EXPECT_EQ(effects->impactEffect[0]->transform()->position(), (Vector3{1.0f, 0.0f, 2.0f}));
    // The ring of impacts goes round.
    Hit(160.0f);
    Hit(160.0f);
    // Three impacts over two slots use 0, 1 and 0, and leave the index on 1, the slot for the
    // next.
    EXPECT_EQ(effects->currentImpactIndex, 1);
    EXPECT_TRUE(Active(effects->impactEffect[1]));
    EXPECT_FALSE(Active(effects->smoke));
    // Once the race is over a hit costs nothing.
    heart->OnRaceCompleted();
    // Health stands at 1 - 2 * 0.18 = 0.64, so two head-on hits would bring it to zero if they
    // counted.
    Hit(0.0f);
    Hit(0.0f);
    EXPECT_TRUE(heart->IsAlive());
    EXPECT_TRUE(died.empty());
}

TEST_F(StreetHealthTest, TheFirstTimeOutFreezesAtZeroAReviveAddsTheExtraTimeAndTheNextEndsTheRace) {
    timer->Initialization(1.0f);
    // Raises the clock before the race starts: one second left and no share of it gone.
    timer->UpdateTime();
    ASSERT_EQ(clock.size(), 1u);
    EXPECT_EQ(clock[0], (engine::Vector2{1.0f, 0.0f}));
    timer->StartRace();
    Frames(25);  // 0.5 s
    EXPECT_NEAR(timer->CurrentTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(clock.back().y, 0.5f, 1e-4f);
    // Another 0.6 s with 0.5 s left: the clock stops at exactly zero instead of running below it.
    Frames(30);
    EXPECT_EQ(timer->CurrentTime(), 0.0f);
    EXPECT_FALSE(timer->IsAlive());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(died, std::vector<bool>{true});
    Frames(10);  // frozen: nothing counts
    EXPECT_EQ(timer->TimeUpTime(), 1);

    timeRevive->RaiseEvent();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(timer->CurrentTime(), 10.0f);
    // Ten seconds are 500 frames of 0.02 s; one more covers rounding in the running sum.
    Frames(501);
    EXPECT_EQ(timer->TimeUpTime(), 2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer->IsStart());
    EXPECT_EQ(died.size(), 1u);
    // One event over two time-outs, whereas the crash event is sent for each crash.
    EXPECT_EQ(SentActions("_time_up"), 1);
}

TEST_F(StreetHealthTest, EffectsFollowTheCarAndExplodeAtTheEnd) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({3.0f, 0.0f, 40.0f});
    effects->StartRace(car->transform());
    // The fixture leaves the explosion active, unlike the smoke, so the effects component has
    // hidden it by now.
    EXPECT_FALSE(Active(effects->explosion));
    // The position is checked after a frame has passed, since the effects keep up with the car as
    // frames run.
    Frame();
    EXPECT_EQ(effects->transform()->position(), (Vector3{3.0f, 0.0f, 40.0f}));
    effects->CarExplosion();
    EXPECT_TRUE(Active(effects->explosion));
}
