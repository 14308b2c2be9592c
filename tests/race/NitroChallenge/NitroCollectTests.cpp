/*
 * Hands car colliders to nitro pickups by calling their trigger handler directly, then reads the
 * gauge, the played cues and the pickup's effects. The fixture adds a computer car beside the
 * rig's player, and Pickup builds a pickup from a placement template, ties it to the rig's gauge
 * and switches it on. Stepping frames afterwards runs the timed re-show and the lift out of the
 * road.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "race/support/NitroGaugeRig.h"
#include "race/support/TestActors.h"

namespace {

class NitroCollectTest : public NitroGaugeRig {
protected:
    void SetUp() override {
        NitroGaugeRig::SetUp();
        engine::GameObject* ai = engine::GameObject::Create("Computer");
        ai->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        engine::GameObject* shell = engine::GameObject::Create("Collider_Road", ai->transform());
        shell->SetTag("Car");
        computerShell = shell->AddComponent<engine::BoxCollider>();
        ai->AddComponent<test_actors::TestActor>()->isPlayer = false;
        Frame();
        playerShell = Body()->Collider_Road->GetComponent<engine::Collider>();
    }
    race::NitroCollect* Pickup(bool isFull) {
        auto* pickup =
            engine::Instantiate(isFull ? placement->nitroFullTemplate : placement->nitroNormalTemplate)
                ->GetComponent<race::NitroCollect>();
        pickup->challenge = gauge;
        pickup->SetSceneObjectActive(true);
        return pickup;
    }
    // The flag and the effect object must agree; with just one of them on, the pickup reads as
    // hidden.
    static bool Shown(const race::NitroCollect& pickup) {
        return pickup.effectActive && pickup.m_Effect->activeSelf();
    }

    engine::Collider* playerShell = nullptr;
    engine::Collider* computerShell = nullptr;
};

}  // namespace

TEST_F(NitroCollectTest, AnyCarTakesAPickupAwayForASecondOnlyThePlayerGains) {
    struct Case {
        const char* name;
        bool player, isFull;
        float gain;
        const char* cue;  // collect cue, none for a computer car
    };
    const Case cases[] = {
        {"player, normal kind", true, false, 0.25f, "CollectHalf"},
        {"player, full kind", true, true, 1.0f, "CollectFull"},
        {"computer car", false, true, 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the computer car's case, which expects 0, would still read the 1.0 left by
        // the full pickup before it.
        gauge->OnRaceComplete();  // empties the gauge
        played.clear();
        race::NitroCollect* pickup = Pickup(c.isFull);
        engine::Collider& car = *(c.player ? playerShell : computerShell);
        pickup->OnTriggerEnter(car);
        // A second gain would read 0.5 instead of 0.25 for the normal kind. For the full kind the
        // cap at 1 would hide it, and the doubled cue would give it away.
        pickup->OnTriggerEnter(car);  // taken already: nothing more
        EXPECT_FLOAT_EQ(gauge->CurrentNitro(), c.gain);
        EXPECT_EQ(played, c.cue ? std::vector<std::string>{c.cue} : std::vector<std::string>{});
        EXPECT_FALSE(Shown(*pickup));
        EXPECT_TRUE(pickup->m_CollectEffect->activeSelf());

        // Real time: a frozen race does not hold the pickup back.
        player->m_IsPause = true;
        engine::Time::SetTimeScale(0.0f);
        // 45 steps of 0.02 s are 0.9 s, just short of the second; the ten after them bring it to
        // 1.1 s.
        Frames(45);
        EXPECT_FALSE(Shown(*pickup));
        Frames(10);
        EXPECT_TRUE(Shown(*pickup));
        engine::Time::SetTimeScale(1.0f);
        player->m_IsPause = false;
    }
}

TEST_F(NitroCollectTest, APickupGoneBeforeItsReshowIsLeftAlone) {
    race::NitroCollect* pickup = Pickup(false);
    pickup->OnTriggerEnter(*computerShell);
    engine::Object::Destroy(pickup->gameObject());
    // 60 steps are 1.2 s, so the re-show comes due after the object is gone.
    Frames(60);
    SUCCEED();  // the delayed re-show found nothing to touch (the sanitizers watch this)
}

TEST_F(NitroCollectTest, APlacedPickupLiftsItselfOutOfTheRoad) {
    BuildRoad();  // road top at 0.3
    race::NitroCollect* pickup = Pickup(false);
    pickup->m_Layer = engine::LayerMask::GetMask("Road");
    // The lift goes -0.5, -0.2, 0.1, 0.4: three steps until the pickup clears the road top at 0.3,
    // all within one frame.
    pickup->SetPositionAndRotation({0.0f, -0.5f, 20.0f}, engine::Quaternion::identity());
    Frame();
    EXPECT_FALSE(pickup->checkPhysic);
    // Lifted in steps of 0.3 until nothing lies within a metre above it.
    EXPECT_NEAR(pickup->transform()->position().y, -0.5f + 3 * 0.3f, 1e-4f);

    // Placing the pickup again arms the check anew: it was false just above and reads true below.
    pickup->SetPositionAndRotation({0.0f, 2.0f, 20.0f}, engine::Quaternion::identity());
    Frames(3);
    EXPECT_TRUE(pickup->checkPhysic);  // above the road from the start: the check stays pending
    EXPECT_FLOAT_EQ(pickup->transform()->position().y, 2.0f);
}
