/*
 * Checks two rendering helpers: a component that gives its renderer one of several materials
 * whenever its object is enabled, and a set of shader ids and colours that must agree with the
 * engine's own values.
 */
#include <set>

#include "core/Extensions/EnableChangeMaterial.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

using namespace engine;

TEST_F(EngineFixture, EnableChangeMaterialPicksOneOfItsMaterialsOnEachEnable) {
    auto* red = AssetDatabase::Create<Material>("Red");
    auto* blue = AssetDatabase::Create<Material>("Blue");
    GameObject* car = GameObject::Create("car");
    // The object is switched off before the components are added, so the material list is filled
    // before the first enable.
    car->SetActive(false);
    auto* renderer = car->AddComponent<MeshRenderer>();
    auto* changer = car->AddComponent<core::EnableChangeMaterial>();
    changer->materials = {red, blue};
    std::set<Material*> seen;
    // If both materials are equally likely, 40 picks miss one of them with a chance of 2 / 2^40,
    // about two in a trillion.
    for (int i = 0; i < 40; ++i) {
        car->SetActive(true);
        seen.insert(renderer->sharedMaterial());
        car->SetActive(false);
    }
    EXPECT_EQ(seen, (std::set<Material*>{red, blue}));
}

TEST(GameConfig, ShaderIdsAreTheEnginesPropertyIds) {
    EXPECT_EQ(core::GameConfig::ShaderId_Color(), Shader::PropertyToID("_Color"));
    EXPECT_EQ(core::GameConfig::ShaderId_MainTexture(), Shader::PropertyToID("_MainTex"));
    // Two different properties must not share an id.
    EXPECT_NE(core::GameConfig::ShaderId_RimColor(), core::GameConfig::ShaderId_RimPower());
    EXPECT_EQ(core::GameConfig::StarActiveColor, Color(1.0f, 210 / 255.0f, 0.0f, 1.0f));
}
