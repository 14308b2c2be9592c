/*
 * Checks that each road pickup shows a mesh in its expected colour, and that the mesh disappears
 * with the child its collect hides. The pickup prefabs come from the nitro placement asset and the
 * street logic's cash data. Set-up makes the state assets and registers the modes first, so that
 * both logics can then be instantiated by key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/race/GameModeAssets.h"
#include "app/race/NitroLogicTemplate.h"
#include "app/race/StreetLogicTemplate.h"
#include "app/state/GameStateAssets.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperties.h"
#include "race/Logic/Street/StreetRacingGamePlayLogic.h"
#include "race/NitroChallenge/RandomNitroDataSO.h"
#include "race/Street/GenerateCashData.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// The pickups the road item window places, made from the mode logics' content.
class RoadPickupShapesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app::MakeGameStateAssets();
        app::GameModeAssets::Register();
    }
    void TearDown() override {
        // The catalogue is shared by the whole process, so it is emptied to keep this test's
        // entries out of the next one.
        engine::Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
    GameObject* Make(const char* key) {
        auto made = engine::Addressables::InstantiateAsync(key);
        // The instantiation is asynchronous, so a few frames run before its result is read.
        Frames(3);
        return made.Result();
    }
};

TEST_F(RoadPickupShapesTest, EachPickupIsDrawnInItsColourAndGoesWithWhatItsCollectHides) {
    GameObject* street = Make(app::StreetLogicTemplate::kKey);
    ASSERT_NE(Make(app::NitroLogicTemplate::kKey), nullptr);
    ASSERT_NE(street, nullptr);
    const auto* placement = engine::AssetDatabase::Find<race::RandomNitroDataSO>(app::NitroLogicTemplate::kPlacement);
    ASSERT_NE(placement, nullptr);
    const auto settings = app::NitroLogicTemplate::Read(app::NitroLogicTemplate::DefaultFile());
    ASSERT_EQ(settings.pickups.size(), 2u);
    // Takes the colour from the settings file by the isFull flag, so a new colour there needs no
    // change here. Without a match it gives a default colour.
    const auto colourOf = [&](bool full) {
        for (const auto& pickup : settings.pickups)
            if (pickup.isFull == full) return pickup.color;
        return engine::Color{};
    };
    struct Case {
        const char* name;
        engine::Prefab prefab;
        const char* hiddenWith;  // the child its collect hides
        engine::Color colour;
    };
    const std::vector<Case> cases = {
        {"nitro", placement->nitroNormalTemplate, "Effect", colourOf(false)},
        {"full nitro", placement->nitroFullTemplate, "Effect", colourOf(true)},
        {"street coin", street->GetComponent<race::StreetRacingGamePlayLogic>()->generateCashData->cashTemplate,
         "Model", {1.0f, 0.84f, 0.2f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* pickup = engine::Instantiate(c.prefab);
        ASSERT_NE(pickup, nullptr);
        auto* shape = pickup->GetComponentInChildren<engine::MeshRenderer>(true);
        ASSERT_NE(shape, nullptr);
        ASSERT_NE(shape->GetComponent<engine::MeshFilter>()->sharedMesh(), nullptr);
        // The colour is set on the renderer through a property block, so it is read back from
        // there and not from the material.
        engine::MaterialPropertyBlock block;
        shape->GetPropertyBlock(block);
        EXPECT_EQ(block.GetColor(core::GameConfig::ShaderId_Color()), c.colour);
        // This hides the mesh only if its renderer sits on the named child or below it. A mesh
        // placed beside that child would stay visible after a collect.
        pickup->transform()->Find(c.hiddenWith)->gameObject()->SetActive(false);
        EXPECT_FALSE(shape->gameObject()->activeInHierarchy());
    }
}

}  // namespace
