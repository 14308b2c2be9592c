/*
 * Checks when a colour counts as owned and what painting with it writes into a renderer. Ownership
 * joins a flag on the colour, which covers all cars, with the set of colours each body holds.
 * Painting goes through the renderer's property block, so the checks read that block back
 * afterwards and compare colours, floats and the chosen texture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "state/support/VehicleFixture.h"

namespace {

using core::GameConfig;
using state::VehicleBodyDataSO;
using state::VehicleColorDataSO;

class VehicleColorDataTest : public VehicleFixture {
protected:
    static engine::Renderer* Renderer(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
    }
    // GetPropertyBlock fills the block it is handed, so the caller gets a snapshot of the
    // renderer's values at the time of the call. Take it after painting.
    static engine::MaterialPropertyBlock BlockOf(const engine::Renderer* renderer) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block;
    }
};

TEST_F(VehicleColorDataTest, AColourIsOwnedForAllCarsOrPerBodyAndNeverWithoutABody) {
    VehicleColorDataSO* color = Entry<VehicleColorDataSO>("c_3");
    VehicleBodyDataSO* holder = Body("holder");
    VehicleBodyDataSO* other = Body("other");
    // Ownership for a single car is stored in that body's set and not in the colour, which is why
    // the same colour answers differently for holder and other.
    holder->currentUnlockColor.insert(color);
    EXPECT_FALSE(color->IsUnlock(nullptr));
    EXPECT_TRUE(color->IsUnlock(holder));
    EXPECT_FALSE(color->IsUnlock(other));

    // The flag now answers for a body whose own set lacks the colour, but asking without a body
    // still gives false.
    color->Unlock();
    EXPECT_TRUE(color->IsUnlock(other)) << "owned for all cars";
    EXPECT_FALSE(color->IsUnlock(nullptr));

    // The question goes to the body with nothing in its own set, so the answer depends on the flag
    // alone.
    color->OnEnable();
    EXPECT_FALSE(color->IsUnlock(other)) << "loading clears the all-cars flag";
}

TEST_F(VehicleColorDataTest, TheTextureIsTheOwnDecalElseTheBodysElseWhite) {
    auto* own = engine::AssetDatabase::Create<engine::Texture2D>("decal_own", 8, 8);
    auto* bodyDecal = engine::AssetDatabase::Create<engine::Texture2D>("decal_body", 8, 8);
    VehicleColorDataSO* decorated =
        Entry<VehicleColorDataSO>("c_9", state::VehicleUnlockType::NONE, 0,
                                  [own](VehicleColorDataSO& c) { c.colorSetting.decal = own; });
    VehicleColorDataSO* plain = Entry<VehicleColorDataSO>("c_1");
    struct Case {
        VehicleColorDataSO* color;
        engine::Texture* given;
        engine::Texture* expected;
    };
    // The rows run through the order of choice: the colour's own decal wins even when a body
    // texture is given, then the given texture, then white. White is written explicitly, so the
    // property has a value in the last row too.
    const std::vector<Case> cases = {{decorated, bodyDecal, own},
                                     {decorated, nullptr, own},
                                     {plain, bodyDecal, bodyDecal},
                                     {plain, nullptr, engine::Texture2D::whiteTexture()}};
    for (const Case& c : cases) {
        // Each case gets a new renderer, so a texture left by the previous case cannot make a
        // check pass.
        engine::Renderer* renderer = Renderer("mesh");
        c.color->SetColor(renderer, c.given);
        EXPECT_EQ(BlockOf(renderer).GetTexture(GameConfig::ShaderId_MainTexture()), c.expected)
            << c.color->id << " on " << (c.given ? c.given->name() : "none");
    }
}

TEST_F(VehicleColorDataTest, PaintingWritesTheFivePropertiesIntoEveryContainersBlockAndKeepsItsOthers) {
    VehicleColorDataSO* color =
        Entry<VehicleColorDataSO>("c_2", state::VehicleUnlockType::NONE, 0, [](VehicleColorDataSO& c) {
            c.colorSetting.color = {0.8f, 0.1f, 0.2f, 1.0f};
            c.colorSetting.rimColor = {1.0f, 0.5f, 0.5f, 1.0f};
            c.colorSetting.smoothness = 0.7f;
            c.colorSetting.rimPower = 3.0f;
        });
    // The null entry sits in the middle on purpose: painting has to step over it and still reach
    // level3.
    const std::vector<engine::Renderer*> meshes = {Renderer("level1"), Renderer("level2"), nullptr,
                                                   Renderer("level3")};
    // This block holds one property that painting does not touch and one that it does. Afterwards
    // _Metallic must still be 0.25 while the rim power has gone from 9 to 3, so painting has to
    // start from the renderer's present block and not from an empty one.
    engine::MaterialPropertyBlock earlier;
    earlier.SetFloat("_Metallic", 0.25f);
    earlier.SetFloat(GameConfig::ShaderId_RimPower(), 9.0f);
    meshes[1]->SetPropertyBlock(earlier);

    color->SetColor(meshes, nullptr);
    for (const engine::Renderer* mesh : meshes) {
        if (!mesh) continue;
        const engine::MaterialPropertyBlock block = BlockOf(mesh);
        EXPECT_EQ(block.GetColor(GameConfig::ShaderId_Color()), color->colorSetting.color);
        EXPECT_EQ(block.GetColor(GameConfig::ShaderId_RimColor()), color->colorSetting.rimColor);
        EXPECT_FLOAT_EQ(block.GetFloat(GameConfig::ShaderId_Glossiness()), 0.7f);
        EXPECT_FLOAT_EQ(block.GetFloat(GameConfig::ShaderId_RimPower()), 3.0f);
        EXPECT_EQ(block.GetTexture(GameConfig::ShaderId_MainTexture()), engine::Texture2D::whiteTexture());
    }
    EXPECT_FLOAT_EQ(BlockOf(meshes[1]).GetFloat("_Metallic"), 0.25f) << "the renderer's own values stay";
    EXPECT_FALSE(BlockOf(meshes[0]).HasProperty("_Metallic")) << "one renderer's values never reach another";
}

}  // namespace
