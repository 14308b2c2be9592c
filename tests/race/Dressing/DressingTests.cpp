/*
 * Runs scenery and effect components frame by frame: turbine blades, material overrides on one
 * renderer, signs that depend on the language, wind particles and a dissolving mesh. Where a
 * component needs its fields at activation, the object stays inactive until they are filled and is
 * then switched on. Default frames last 0.02 s, and the expected angles, speeds and times are
 * counted from that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "race/Dressing/DissolveMesh.h"
#include "race/Dressing/MaterialColorControl.h"
#include "race/Dressing/MaterialTextureControl.h"
#include "race/Dressing/TurnOnIfVN.h"
#include "race/Dressing/WindEffect.h"
#include "race/Dressing/WindTurbine.h"
#include "race/support/TestActors.h"
#include "support/EngineFixture.h"
#include "support/ScopedEnvironment.h"

namespace {

using engine::AssetDatabase;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class DressingTest : public EngineFixture {};

// A turbine facing +x, its kinematic blades turning 90° per second.
engine::Prefab TurbinePrefab() {
    // The 90° yaw moves the spin axis away from world z, so blades turning about the wrong axis
    // would give a wrong angle. The blades get no turn of their own, which makes their template
    // pose equal to the turbine's.
    return {"Turbine", [](GameObject& root) {
                root.transform()->SetRotation(Quaternion::Euler(0, 90, 0));
                GameObject* blades = GameObject::Create("Blades", root.transform());
                auto* body = blades->AddComponent<engine::Rigidbody>();
                body->SetIsKinematic(true);
                body->SetUseGravity(false);
                auto* turbine = root.AddComponent<race::WindTurbine>();
                turbine->speed = 90.0f;
                turbine->bladeRigidbody = body;
            }};
}

// The blades' turn from their template pose about the turbine's axis, in degrees within [0, 360).
float BladeAngle(const race::WindTurbine& turbine) {
    // With the inverse on the right the remaining turn is expressed in world space, where it can
    // be compared with the world-space forward axis.
    const Quaternion turn =
        turbine.bladeRigidbody->rotation() * Quaternion::Inverse(turbine.transform()->rotation());
    // A quaternion's vector part is the axis times the sine of half the angle, and w is the
    // cosine. The dot product keeps the sign, so the direction of the turn is not lost. For 350°
    // it gives about 0.087 with w near −0.996, and atan2 returns 175°.
    const float along = Vector3::Dot({turn.x, turn.y, turn.z}, turbine.transform()->forward());
    const float degrees = 2.0f * std::atan2(along, turn.w) * engine::Mathf::Rad2Deg;
    // Doubling can give anything from −360 to 360, and adding 720 keeps fmod's input positive. The
    // negated quaternion describes the same 350° turn but yields −10, which becomes 710 and again
    // 350.
    return std::fmod(degrees + 720.0f, 360.0f);
}

TEST_F(DressingTest, TurbinesStartAtTheirOwnAngleAndTurnEveryPhysicsStep) {
    // The physics step matches the default frame, so one frame runs one step: 90° per second over
    // 0.02 s is 1.8°.
    engine::Time::SetFixedDeltaTime(0.02f);
    auto* first = engine::Instantiate(TurbinePrefab())->GetComponent<race::WindTurbine>();
    auto* second = engine::Instantiate(TurbinePrefab())->GetComponent<race::WindTurbine>();
    // Instances of one prefab differ here, so a group of turbines does not turn in unison.
    EXPECT_NE(first->startAngle, second->startAngle);
    for (const race::WindTurbine* turbine : {first, second}) {
        EXPECT_GE(turbine->startAngle, 0.0f);
        EXPECT_LE(turbine->startAngle, 360.0f);
        EXPECT_NEAR(BladeAngle(*turbine), turbine->startAngle, 0.05f);
    }

    Frames(10);  // ten physics steps of 1.8°
    EXPECT_NEAR(BladeAngle(*first), std::fmod(first->startAngle + 18.0f, 360.0f), 0.05f);

    // A time scale of 0 brings no physics steps, so the blades must stay 18° past their start.
    engine::Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_NEAR(BladeAngle(*first), std::fmod(first->startAngle + 18.0f, 360.0f), 0.05f);
}

// Each control writes into its own material's block of the renderer, never into the shared materials.
TEST_F(DressingTest, MaterialControlsDrawOneMaterialThroughItsPropertyBlock) {
    auto* body = AssetDatabase::Create<engine::Material>("Body");
    auto* glass = AssetDatabase::Create<engine::Material>("Glass");
    auto* texture = AssetDatabase::Create<engine::Texture2D>("Stripes", 2, 2);
    GameObject* prop = GameObject::Create("Prop");
    // Inactive while it is assembled, so that both controls start with their index, colour and
    // texture already set.
    prop->SetActive(false);
    auto* renderer = prop->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials({body, glass});
    auto* tint = prop->AddComponent<race::MaterialColorControl>();
    tint->materialIndex = 1;
    tint->color = engine::Color::green();
    // The index keeps its default here, and the texture is expected in the block of material 0.
    auto* skin = prop->AddComponent<race::MaterialTextureControl>();
    skin->texture = texture;
    prop->SetActive(true);
    Frame();

    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block, 1);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color::green());
    EXPECT_FALSE(block.HasProperty("_MainTex"));
    // The same block object is read into again and must lose its old contents; otherwise _Color
    // from material 1 would still be there.
    renderer->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetTexture("_MainTex"), texture);
    EXPECT_FALSE(block.HasProperty("_Color"));
    // Without an index this reads the block of the whole renderer, which would reach both
    // materials.
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    // A value written into a shared material would show on other objects that use it.
    EXPECT_FALSE(body->HasProperty("_MainTex"));
    EXPECT_FALSE(glass->HasProperty("_Color"));
}

TEST_F(DressingTest, TurnOnIfVNFollowsTheSystemLanguage) {
    struct Case {
        const char* lang;
        bool shown;
    };
    // The cases share one material, so their order matters: en_US finds the exchange texture left
    // by the case before and has to put the base texture back.
    const Case cases[] = {{"vi_VN.UTF-8", true}, {"vi", true}, {"en_US.UTF-8", false}, {"C", false}};
    auto* base = AssetDatabase::Create<engine::Texture2D>("Base", 2, 2);
    auto* exchange = AssetDatabase::Create<engine::Texture2D>("Exchange", 2, 2);
    auto* material = AssetDatabase::Create<engine::Material>("Sign");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Must be in place before the prop is activated, and stays in scope until the end of this
        // pass.
        ScopedEnvironment language{{"LANG", c.lang}};
        GameObject* root = GameObject::Create("Prop");
        root->SetActive(false);
        auto* prop = root->AddComponent<race::TurnOnIfVN>();
        std::vector<GameObject*> signs{GameObject::Create("A", root->transform()),
                                       GameObject::Create("B", root->transform())};
        for (GameObject* sign : signs) prop->objects.emplace_back(sign);
        prop->exchangeMaterial = material;
        prop->baseTexture = base;
        prop->exchangeTexture = exchange;
        root->SetActive(true);
        Frame();
        // New objects are active, so the two false cases prove that the signs are switched off and
        // not merely left alone.
        for (const GameObject* sign : signs) EXPECT_EQ(sign->activeSelf(), c.shown);
        EXPECT_EQ(material->mainTexture(), c.shown ? exchange : base);
    }
}

// The wind plays (itself only) while the car is above the threshold and stops once when it drops below.
TEST_F(DressingTest, WindPlaysOncePerCrossingOfTheThreshold) {
    GameObject* car = GameObject::Create("Car");
    auto* movement = car->AddComponent<test_actors::PlainMovement>();
    GameObject* windObject = GameObject::Create("Wind");
    auto* wind = windObject->AddComponent<engine::ParticleSystem>();
    auto* gusts =
        GameObject::Create("Gusts", windObject->transform())->AddComponent<engine::ParticleSystem>();
    // Particle systems play on awake by default. Both are stopped so that any playing seen later
    // was started by the effect.
    for (engine::ParticleSystem* system : {wind, gusts}) system->Stop();
    auto* effect = windObject->AddComponent<race::WindEffect>();
    effect->m_ParticleSystem = wind;
    effect->vehicleMovement = movement;

    struct Step {
        float speed;
        bool playing;
    };
    // The rows build on each other. The threshold is exclusive: 150 stays still and 151 plays.
    // Rows that remain on one side check that the state holds between crossings.
    const Step steps[] = {{100, false}, {150, false}, {151, true}, {200, true}, {200, true},
                          {149, false}, {120, false}, {160, true}, {170, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.speed);
        movement->surfaceSpeed = step.speed;
        Frame();
        EXPECT_EQ(wind->isPlaying(), step.playing);
        EXPECT_EQ(effect->particleIsPlaying, step.playing);
        // The gusts sit under the wind, so starting the wind together with its children would set
        // them playing too.
        EXPECT_FALSE(gusts->isPlaying());
    }
}

// 3 s of scaled time, then the threshold climbs from 0.3 by frame time / 2 until it reaches 1 and the
// object goes: 1.4 s with the defaults.
TEST_F(DressingTest, DissolveStartsAfterItsDelayAndRemovesTheObject) {
    auto* shared = AssetDatabase::Create<engine::Material>("Rock");
    auto* pattern = AssetDatabase::Create<engine::Texture2D>("Noise", 2, 2);
    GameObject* rock = GameObject::Create("Rock");
    auto* renderer = rock->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* dissolve = rock->AddComponent<race::DissolveMesh>();
    dissolve->dissolveTexture = pattern;
    // A Ref reads false once its object is destroyed. The plain pointers to the rock and its
    // components cannot tell and must not be followed after that.
    const engine::Ref<GameObject> alive(rock);

    engine::Time::SetTimeScale(0.0f);
    Frames(300, 0.1);  // frozen time does not count toward the delay
    engine::Time::SetTimeScale(1.0f);
    // Makes 2.9 s of scaled time, just short of the delay; the six frames after it bring 3.02 s.
    Frames(145, 0.02);
    EXPECT_EQ(dissolve->material, nullptr);
    Frames(6, 0.02);
    ASSERT_NE(dissolve->material, nullptr);
    // The renderer's own material takes the dissolve shader while the shared one keeps Standard,
    // so other rocks stay whole.
    EXPECT_EQ(dissolve->material, renderer->material());
    EXPECT_EQ(dissolve->material->shader(), race::DissolveMesh::kShader);
    EXPECT_EQ(dissolve->material->GetTexture(race::DissolveMesh::kDissolveTex), pattern);
    EXPECT_EQ(dissolve->material->GetColor(race::DissolveMesh::kDissolveColor), engine::Color::red());
    EXPECT_EQ(shared->shader(), "Standard");
    // The climb has already begun in the frame that passed the delay, hence a value above 0.3 and
    // not equal to it.
    const float started = dissolve->dissolveProgress;
    EXPECT_GT(started, 0.3f);
    // One frame of 0.02 s adds half its length, 0.01, and the material must receive the new value
    // in that same frame.
    Frame(0.02);
    EXPECT_NEAR(dissolve->material->GetFloat(race::DissolveMesh::kDissolveThreshold), started + 0.01f, 1e-4f);

    // The threshold is then near 0.3 + 1.22 / 2 = 0.91, still below 1. Twelve more frames add 0.12
    // and carry it past the end.
    Frames(60, 0.02);  // 1.22 s into the dissolve
    EXPECT_TRUE(alive);
    Frames(12, 0.02);  // past 1.4 s
    EXPECT_FALSE(alive);
}

}  // namespace
