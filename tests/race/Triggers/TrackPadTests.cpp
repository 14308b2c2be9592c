/*
 * Checks two things a car can drive into, a speed pad and a lighting switch, and which cars they
 * answer to. No car is driven through a collider here: the tests call the enter handler directly
 * with a car's shell. The pad is judged by the car's speed factor and by a count of its cues, the
 * switch by the current lighting id and the render settings. Those are static and keep their
 * values between calls, so the lighting test puts up a known set before it relies on them.
 */
#include <gtest/gtest.h>

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "race/Track/LevelMapLightingSO.h"
#include "race/Triggers/ChangeSkyboxTrigger.h"
#include "race/Triggers/SpeedBooster.h"
#include "race/support/TriggerRig.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderSettings;

// A speed pad with a counted collect cue and a lighting switch to a "Tunnel" set, on the level.
class TrackPadTest : public TriggerRig {
protected:
    void SetUp() override {
        TriggerRig::SetUp();
        pad = GameObject::Create("Pad", level->transform())->AddComponent<race::SpeedBooster>();
        // Cues raised on this channel are counted in collects, which is how the test sees that the
        // pad played its sound.
        pad->m_CollectAudio.m_AudioCueEventChannel = &CountingChannel(collects);
        tunnel = engine::AssetDatabase::Create<race::LevelMapLightingSO>("Tunnel");
        tunnel->ambientLight = Color(0.2f, 0.2f, 0.25f);
        tunnelSky = engine::AssetDatabase::Create<engine::Material>("TunnelSky", "Skybox/Procedural");
        tunnel->skybox = tunnelSky;
        // Set on purpose: the trigger has to switch the sky in spite of this flag, which the
        // lighting test checks.
        tunnel->ignoreSetSkyBox = true;
        day = engine::AssetDatabase::Create<race::LevelMapLightingSO>("Day");
        // Differs from the tunnel's ambient light, so a switch that did not happen shows in the
        // render settings.
        day->ambientLight = Color(0.6f, 0.6f, 0.6f);
        skyTrigger =
            GameObject::Create("ToTunnel", level->transform())->AddComponent<race::ChangeSkyboxTrigger>();
        skyTrigger->m_LevelMapLighting = tunnel;
    }

    race::SpeedBooster* pad = nullptr;
    race::ChangeSkyboxTrigger* skyTrigger = nullptr;
    race::LevelMapLightingSO* tunnel = nullptr;
    race::LevelMapLightingSO* day = nullptr;
    engine::Material* tunnelSky = nullptr;
    int collects = 0;  // collect cues played
};

}  // namespace

TEST_F(TrackPadTest, PadsBoostThePlayerOnlyWithTheirCue) {
    struct Case {
        const char* name;
        bool player, withActor;
        bool boosted;
    };
    const Case cases[] = {
        {"player", true, true, true},
        {"computer car", false, true, false},
        {"body without actor", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pad and the cars of earlier cases stay in the level; only the count starts afresh,
        // so each case expects 0 or 1.
        collects = 0;
        Car& car = AddCar(c.name, c.player, c.withActor);
        Frame();
        pad->OnTriggerEnter(*car.shell);
        EXPECT_EQ(collects, c.boosted ? 1 : 0);
        // A car may come without a movement, and then the cue count alone decides the case.
        if (car.movement) {
            EXPECT_FLOAT_EQ(car.movement->speedFactor,
                            c.boosted ? race::VehicleMovement::kSpeedPadFactor : 1.0f);
        }
    }
}

TEST_F(TrackPadTest, ThePlayersCarSwitchesTheLightingOnEveryEntry) {
    Car& computer = AddCar("Computer", false);
    Car& player = AddCar("Player", true);
    Frame();
    // With Day put up first, finding Day again after the computer car's entry shows that nothing
    // was switched.
    day->SetUp();
    skyTrigger->OnTriggerEnter(*computer.shell);
    EXPECT_EQ(race::LevelMapLightingSO::m_CurrentLightingId(), "Day");

    skyTrigger->OnTriggerEnter(*player.shell);
    EXPECT_EQ(race::LevelMapLightingSO::m_CurrentLightingId(), "Tunnel");
    EXPECT_EQ(RenderSettings::ambientLight(), tunnel->ambientLight);
    // The sky is switched even though the set leaves a level's sky to the level.
    EXPECT_EQ(RenderSettings::skybox(), tunnelSky);

    // Going back to Day and entering again shows that the trigger is not used up by its first
    // switch.
    day->SetUp();
    skyTrigger->OnTriggerEnter(*player.shell);
    EXPECT_EQ(RenderSettings::ambientLight(), tunnel->ambientLight);
}
