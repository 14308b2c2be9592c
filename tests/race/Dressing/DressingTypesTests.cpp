/*
 * Checks that props described by JSON settings come out of the level object builders with their
 * components present and wired. Each test hands a settings string to one build helper, which
 * parses it, runs the builder for its type under a shared root and returns the wanted component
 * from the newest child. The types have to be registered before the first build, which the fixture
 * does. Values named in the JSON must reach the component, while a value of the wrong kind must
 * leave the default in place.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "platform/json/JsonText.h"
#include "race/Dressing/DissolveMesh.h"
#include "race/Dressing/DressingTypes.h"
#include "race/Dressing/MaterialColorControl.h"
#include "race/Dressing/MaterialTextureControl.h"
#include "race/Dressing/ParticleSystemControllerWindow.h"
#include "race/Dressing/TurnOnIfVN.h"
#include "race/Dressing/WindEffect.h"
#include "race/Dressing/WindTurbine.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/LevelObjectBuilders.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds placed objects under a level root as a level template does, inside one build.
class DressingTypesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        race::DressingTypes::Register();
        root = GameObject::Create("Level");
    }
    // The type is read from the settings themselves, so they must hold a string member "type". The
    // result is null when the new prop carries no T, which is why callers assert on it before
    // reading its members.
    template <class T>
    T* Build(const char* settings, Vector3 position = {}) {
        race::LevelObject object;
        object.settings = platform::Json::parse(settings);
        object.type = object.settings["type"].get<std::string>();
        object.pose.position = position;
        engine::Engine::BeginBuild();
        EXPECT_TRUE(race::LevelObjectBuilders::Build(*root, object));
        engine::Engine::EndBuild();
        // The builder's answer serves only as a success flag, so the prop is found by position:
        // with two props built, childCount is 2 and index 1 is the newest.
        const engine::Transform* placed = root->transform()->GetChild(root->transform()->childCount() - 1);
        return placed->gameObject()->GetComponentInChildren<T>(true);
    }

    GameObject* root = nullptr;
};

TEST_F(DressingTypesTest, PropsCarryTheirComponentsWiredFromTheirMembers) {
    auto* turbine =
        Build<race::WindTurbine>(R"({"type": "WindTurbine", "speed": 45, "shift": [20, 0, 0]})", {0, 0, 100});
    ASSERT_NE(turbine, nullptr);
    // The shift is added to the pose: placed at (0, 0, 100) and shifted by (20, 0, 0), the
    // component stands at (20, 0, 100).
    EXPECT_EQ(turbine->transform()->position(), (Vector3{20, 0, 100}));
    EXPECT_FLOAT_EQ(turbine->speed, 45.0f);
    ASSERT_NE(turbine->bladeRigidbody.Get(), nullptr);
    EXPECT_TRUE(turbine->bladeRigidbody->isKinematic());

    auto* tint = Build<race::MaterialColorControl>(
        R"({"type": "MaterialColorControl", "materialIndex": 1, "color": [0, 0, 1]})");
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->materialIndex, 1);
    EXPECT_EQ(tint->color, engine::Color::blue());
    // Index 1 means the second slot, so the renderer needs two materials for the tint to have a
    // target.
    EXPECT_EQ(tint->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterials().size(), 2u);

    auto* skin =
        Build<race::MaterialTextureControl>(R"({"type": "MaterialTextureControl", "color": [1, 0, 0]})");
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(skin->texture.Get(), nullptr);

    auto* sign = Build<race::TurnOnIfVN>(R"({"type": "TurnOnIfVN"})");
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(sign->objects.size(), 1u);
    EXPECT_NE(sign->exchangeTexture.Get(), sign->baseTexture.Get());

    auto* dissolve = Build<race::DissolveMesh>(R"({"type": "DissolveMesh", "dissolveTime": 1})");
    ASSERT_NE(dissolve, nullptr);
    EXPECT_FLOAT_EQ(dissolve->dissolveTime, 1.0f);
    EXPECT_NE(dissolve->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr);

    auto* particles = Build<race::ParticleSystemControllerWindow>(
        R"({"type": "ParticleSystemControllerWindow", "name": "Sparks"})");
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->gameObject()->name(), "Sparks");
    // The effect starts switched off, and ActiveParticle alone turns it on, so the state is read
    // before and after the call.
    EXPECT_FALSE(particles->particle->activeSelf());
    particles->ActiveParticle();
    EXPECT_TRUE(particles->particle->activeSelf());
}

// The wind watches the scene's player car; a wrong member is logged and its default kept.
TEST_F(DressingTypesTest, WindWatchesThePlayersCar) {
    // The car is made before the wind, because the wind's settings name no car and the link has to
    // be found in the scene.
    auto* movement = GameObject::Create("PlayerCar")->AddComponent<race::PlayerMovement>();
    engine::ScopedLogCapture capture;
    // A string stands where a number is expected. Build still expects success, so one bad member
    // must not cost the whole prop.
    auto* wind = Build<race::WindEffect>(R"({"type": "WindEffect", "speedThreshold": "fast"})");
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->vehicleMovement.Get(), movement);
    EXPECT_FLOAT_EQ(wind->speedThreshold, 150.0f);
    EXPECT_EQ(wind->m_ParticleSystem.Get(), wind->gameObject()->GetComponent<engine::ParticleSystem>());
    EXPECT_TRUE(capture->ContainsText("speedThreshold"));
}

}  // namespace
