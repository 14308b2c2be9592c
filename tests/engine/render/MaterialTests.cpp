/*
 * Checks how materials store properties and how renderers share, copy or override them. A material
 * is addressed by property name or by the id that stands for the name. A renderer starts with the
 * shared material, swaps in its own copy once one is asked for, and can instead carry property
 * blocks that leave the material untouched. The tests follow a value through these layers and
 * check which objects see it.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

TEST(ShaderTest, PropertyIdsAreStablePerName) {
    const int32_t color = Shader::PropertyToID("_Color");
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
    EXPECT_NE(Shader::PropertyToID("_RimColor"), color);
    EXPECT_EQ(Shader::PropertyName(color), "_Color");
    // An id that stands for no name gives an empty name instead of failing.
    EXPECT_EQ(Shader::PropertyName(-5), "");
}

class MaterialTest : public EngineFixture {};

TEST_F(MaterialTest, PropertiesByNameAndIdOfEachKind) {
    auto* material = AssetDatabase::Create<Material>("Car", "Custom/Dissolve");
    EXPECT_EQ(material->shader(), "Custom/Dissolve");
    EXPECT_FALSE(material->HasProperty("_Glossiness"));
    // Reading a property that was never set gives zero, so HasProperty is the way to tell unset
    // from zero.
    EXPECT_EQ(material->GetFloat("_Glossiness"), 0.0f);

    const int32_t slider = Shader::PropertyToID("_SliderValue");
    // Written by id and read back by name: both lead to the same entry.
    material->SetFloat(slider, 0.25f);
    EXPECT_TRUE(material->HasProperty("_SliderValue"));
    EXPECT_FLOAT_EQ(material->GetFloat("_SliderValue"), 0.25f);
    material->SetInt("_Mode", 3);
    EXPECT_EQ(material->GetInt("_Mode"), 3);
    // An integer can also be read as a float, unlike the colour further down, which gives a float
    // reader the default.
    EXPECT_FLOAT_EQ(material->GetFloat("_Mode"), 3.0f);
    material->SetVector("_Offset", {1, 2, 3, 4});
    EXPECT_EQ(material->GetVector("_Offset"), Vector4(1, 2, 3, 4));
    material->SetColor("_RimColor", Color::red());
    EXPECT_EQ(material->GetColor("_RimColor"), Color::red());
    // Vectors and colours can be read as each other, with x, y, z, w becoming r, g, b, a.
    EXPECT_EQ(material->GetColor("_Offset"), Color(1, 2, 3, 4));
    EXPECT_EQ(material->GetFloat("_RimColor"), 0.0f);  // another kind reads as the default

    auto* texture = AssetDatabase::Create<Texture2D>("paint", 4, 4);
    material->SetMainTexture(texture);
    EXPECT_EQ(material->GetTexture("_MainTex"), texture);
    // The flag is lifted before the unload. Afterwards the material gives null for the texture and
    // not a pointer to something unloaded.
    texture->SetNeverUnload(false);
    AssetDatabase::Unload(texture);
    EXPECT_EQ(material->mainTexture(), nullptr);

    material->EnableKeyword("_EMISSION");
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    material->DisableKeyword("_EMISSION");
    EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION"));
}

TEST_F(MaterialTest, ColorUsesBaseColorWhenOnlyThatIsPresent) {
    auto* standard = AssetDatabase::Create<Material>("A");
    // With neither colour property present, the colour goes to _Color.
    standard->SetColor(Color::green());
    EXPECT_EQ(standard->GetColor("_Color"), Color::green());
    auto* lit = AssetDatabase::Create<Material>("B", "Lit");
    lit->SetColor("_BaseColor", Color::white());
    // Only _BaseColor exists here, so the colour is written there and no _Color entry appears. The
    // getter makes the same choice.
    lit->SetColor(Color::blue());
    EXPECT_EQ(lit->GetColor("_BaseColor"), Color::blue());
    EXPECT_FALSE(lit->HasProperty("_Color"));
    EXPECT_EQ(lit->color(), Color::blue());
}

TEST_F(MaterialTest, RendererCopiesTheSharedMaterialOnFirstAccess) {
    auto* shared = AssetDatabase::Create<Material>("Body");
    shared->SetColor(Color::red());
    auto* first = GameObject::Create("first")->AddComponent<MeshRenderer>();
    auto* second = GameObject::Create("second")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // The first call copies the shared material and puts the copy into the renderer's slot, so
    // sharedMaterial() returns the copy from then on.
    Material* own = first->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(first->material(), own);  // made once
    EXPECT_EQ(own->name(), "Body (Instance)");
    EXPECT_EQ(own->color(), Color::red());
    EXPECT_EQ(first->sharedMaterial(), own);

    own->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(second->sharedMaterial(), shared);

    // An edit made after the copy reaches the renderer that still shares the material, but not the
    // copy.
    shared->SetFloat("_Glossiness", 0.7f);
    EXPECT_EQ(second->sharedMaterial()->GetFloat("_Glossiness"), 0.7f);
    EXPECT_EQ(own->GetFloat("_Glossiness"), 0.0f);

    first->SetSharedMaterial(shared);  // swapping drops the copy
    EXPECT_EQ(first->sharedMaterial(), shared);
    auto* dissolve = AssetDatabase::Create<Material>("Dissolve");
    second->SetMaterial(dissolve);  // an own material is used as is
    EXPECT_EQ(second->material(), dissolve);
    EXPECT_EQ(second->sharedMaterial(), dissolve);
    // Without a material there is nothing to copy, so the result is null.
    EXPECT_EQ(GameObject::Create("none")->AddComponent<MeshRenderer>()->material(), nullptr);
}

TEST_F(MaterialTest, PropertyBlockOverridesWithoutCopyingTheMaterial) {
    auto* shared = AssetDatabase::Create<Material>("Rim");
    auto* renderer = GameObject::Create("car")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    MaterialPropertyBlock block;
    // With no block set, the caller's block comes back empty.
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_RimColor", Color::yellow());
    block.SetFloat(Shader::PropertyToID("_RimPower"), 3.0f);
    renderer->SetPropertyBlock(block);
    // Emptying the caller's block must not affect the renderer, which keeps its own copy of the
    // values and fills the block again on the next read.
    block.Clear();
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_RimColor"), Color::yellow());
    EXPECT_FLOAT_EQ(block.GetFloat("_RimPower"), 3.0f);
    EXPECT_FALSE(shared->HasProperty("_RimColor"));
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    // Setting an empty block removes the override altogether.
    renderer->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

// Each material slot keeps its own block beside the renderer's; an empty block clears only its slot.
TEST_F(MaterialTest, PropertyBlocksPerMaterialIndexStaySeparate) {
    auto* renderer = GameObject::Create("turbine")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials(
        {AssetDatabase::Create<Material>("Body"), AssetDatabase::Create<Material>("Trim")});
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red());
    // Red goes to slot 1 only, and blue below to the renderer as a whole, so each read shows which
    // of the two it came from.
    renderer->SetPropertyBlock(block, 1);
    block.Clear();
    block.SetColor("_Color", Color::blue());
    renderer->SetPropertyBlock(block);

    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read, 1);
    EXPECT_EQ(read.GetColor("_Color"), Color::red());
    // Slot 0 has no block of its own, and the read does not fall back to the renderer's blue one.
    renderer->GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.isEmpty());
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color::blue());
    for (Material* material : renderer->sharedMaterials()) EXPECT_FALSE(material->HasProperty("_Color"));

    // This clears only the renderer's own block. Slot 1 still holds red, so HasPropertyBlock()
    // stays true until that slot is cleared as well.
    renderer->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_TRUE(renderer->HasPropertyBlock());
    renderer->SetPropertyBlock(MaterialPropertyBlock(), 1);
    EXPECT_FALSE(renderer->HasPropertyBlock());

    // The capture has to exist before the call that logs.
    ScopedLogCapture capture;
    // A negative index is reported and nothing is stored, even though the block holds a colour.
    renderer->SetPropertyBlock(block, -1);
    EXPECT_TRUE(
        capture->Contains(LogType::Error, "Renderer.SetPropertyBlock: material index -1 is negative"));
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(MaterialTest, MaterialsListCopiesEverySlot) {
    auto* a = AssetDatabase::Create<Material>("A");
    auto* b = AssetDatabase::Create<Material>("B");
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({a, b});
    // Copies the material of every slot and installs the copies, so the shared list equals the
    // returned one afterwards.
    auto own = renderer->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[1]->name(), "B (Instance)");
    EXPECT_EQ(renderer->sharedMaterials(), own);
    // Slot 0 already holds a copy, so it is returned without making another.
    EXPECT_EQ(renderer->material(), own[0]);
}

}  // namespace
