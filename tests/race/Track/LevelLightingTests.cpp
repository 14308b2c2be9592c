/*
 * Applies a lighting set to the global RenderSettings and the camera, then checks what each route
 * changes: a direct SetUp, a level's Initialization, and sets read from the content folder. The
 * set applied last is remembered by id in static state, so applying it again does nothing. SetUp's
 * return value links set and level: false means the set has dealt with the sky, true leaves the
 * sky to the level. The tests on "Day" expect their first SetUp to act, so that id must not carry
 * over between them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "race/Track/LevelAssets.h"
#include "race/Track/LevelMapLightingSO.h"
#include "race/Track/LevelRoadMap.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace race;

namespace {

class LevelLightingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        sky = AssetDatabase::Create<Material>("Sky", "Skybox/Procedural");
        levelSky = AssetDatabase::Create<Material>("LevelSky", "Skybox/Procedural");
        lighting = AssetDatabase::Create<LevelMapLightingSO>("Day");
        lighting->ambientLight = Color(0.5f, 0.4f, 0.3f);
        lighting->ambientSkyColor = Color(0.1f, 0.2f, 0.3f);
        lighting->reflectionBounces = 3;
        lighting->reflectionIntensity = 0.5f;
        lighting->subtractiveShadowColor = Color(0.2f, 0.2f, 0.4f);
        // The probe is built from ambientLight, so this has to follow the assignment of that
        // colour.
        lighting->ambientProbe.AddAmbientLight(lighting->ambientLight);
        lighting->skybox = sky;
        lighting->skyboxRotation = 40.0f;
    }

    // Gives the level a sky of its own, different from the set's, so a test can tell from the
    // material pointer alone which of the two chose the sky.
    LevelRoadMap* Level(LevelMapLightingSO* set) {
        auto* map = GameObject::Create("Level")->AddComponent<LevelRoadMap>();
        map->m_LevelMapLighting = set;
        map->skybox = levelSky;
        map->m_CameraFarClipping = 750.0f;
        return map;
    }

    Camera* camera = nullptr;
    Material* sky = nullptr;
    Material* levelSky = nullptr;
    LevelMapLightingSO* lighting = nullptr;
};

}  // namespace

TEST_F(LevelLightingTest, SetUpAppliesTheSetOnceAndItsSky) {
    // Starts from a flag other than Skybox, so that the change checked below must come from SetUp.
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    EXPECT_FALSE(lighting->SetUp(camera));
    EXPECT_EQ(RenderSettings::ambientLight(), lighting->ambientLight);
    EXPECT_EQ(RenderSettings::ambientSkyColor(), lighting->ambientSkyColor);
    EXPECT_EQ(RenderSettings::ambientProbe(), lighting->ambientProbe);
    EXPECT_EQ(RenderSettings::reflectionBounces(), 3);
    EXPECT_FLOAT_EQ(RenderSettings::reflectionIntensity(), 0.5f);
    EXPECT_EQ(RenderSettings::subtractiveShadowColor(), lighting->subtractiveShadowColor);
    EXPECT_EQ(RenderSettings::skybox(), sky);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 40.0f);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Skybox);
    EXPECT_EQ(LevelMapLightingSO::m_CurrentLightingId(), "Day");

    // The same set again changes nothing, even settings changed since.
    RenderSettings::SetAmbientLight(Color::black());
    RenderSettings::SetSkybox(nullptr);
    // Depth is neither Skybox nor SolidColor, the two flags sky setup picks in these tests, so
    // finding it afterwards shows that the camera was left alone.
    camera->SetClearFlags(CameraClearFlags::Depth);
    // Both overloads have to notice that "Day" is already current.
    lighting->SetUp();
    EXPECT_FALSE(lighting->SetUp(camera));
    EXPECT_EQ(RenderSettings::ambientLight(), Color::black());
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Depth);
}

TEST_F(LevelLightingTest, NoSkyClearsToColourAndRotationNeedsAPositiveValue) {
    lighting->skybox = nullptr;
    // A sky is put in first, so the null read afterwards must have been written by SetUp.
    RenderSettings::SetSkybox(sky);
    lighting->SetUp(camera);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);

    auto* dusk = AssetDatabase::Create<LevelMapLightingSO>("Dusk");
    dusk->skybox = sky;
    // Dusk is given no rotation. The 5 written here survives because only a positive
    // skyboxRotation is copied to the material; the 40 of "Day" would have replaced it.
    sky->SetFloat("_Rotation", 5.0f);
    dusk->SetUpSkybox(camera);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 5.0f);
    EXPECT_EQ(RenderSettings::skybox(), sky);
}

TEST_F(LevelLightingTest, SetUpWithoutACameraAlwaysSetsTheSky) {
    // The flag counts only when a camera is passed. Without one there is no answer to hand back to
    // a level, so the set puts its own sky in, and the camera keeps its clear flags.
    lighting->ignoreSetSkyBox = true;
    camera->SetClearFlags(CameraClearFlags::Depth);
    lighting->SetUp();
    EXPECT_EQ(RenderSettings::skybox(), sky);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(LevelMapLightingSO::m_CurrentLightingId(), "Day");
}

TEST_F(LevelLightingTest, LevelDecidesTheSkyWhenTheSetLeavesItAndSetsTheFarClip) {
    lighting->ignoreSetSkyBox = true;
    LevelRoadMap* level = Level(lighting);
    EXPECT_EQ(level->Initialization(camera), level);
    EXPECT_EQ(level->mainCamera(), camera);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Skybox);
    EXPECT_EQ(RenderSettings::skybox(), levelSky);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 750.0f);
    // Each Initialization refreshes the environment once, even when the set is already current:
    // the count is 1 here and 2 after the second level.
    EXPECT_EQ(RenderSettings::environmentUpdateCount(), 1);

    // A second level with the same set: the set still answers that the level decides.
    LevelRoadMap* next = Level(lighting);
    // The first level left the camera on Skybox, so SolidColor can only come from this level
    // acting on its own no_skybox.
    next->no_skybox = true;
    next->Initialization(camera);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(RenderSettings::environmentUpdateCount(), 2);
}

TEST_F(LevelLightingTest, LevelKeepsTheSetsSkyWhenTheSetDecides) {
    LevelRoadMap* level = Level(lighting);
    // no_skybox would clear to colour if the level were asked, but the set has already placed its
    // sky and SetUp returned false.
    level->no_skybox = true;
    level->Initialization(camera);
    EXPECT_EQ(RenderSettings::skybox(), sky);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Skybox);
}

class LevelAssetsTest : public EngineFixture {};

TEST_F(LevelAssetsTest, LightingSetsAndSkiesAreReadFromTheLevelsFolder) {
    // The two strings are joined at compile time, so RACER_SOURCE_DIR must be a string literal.
    // The test depends on the project's real level content.
    const std::filesystem::path levels = RACER_SOURCE_DIR "/content/levels";
    LevelMapLightingSO* day = LevelAssets::Lighting(levels, "Day");
    ASSERT_NE(day, nullptr);
    EXPECT_FALSE(day->ignoreSetSkyBox);
    ASSERT_NE(day->skybox.Get(), nullptr);
    EXPECT_EQ(day->skybox->name(), "Sky_Day");
    // A second request returns the same object, so levels that name the same set share it.
    EXPECT_EQ(LevelAssets::Lighting(levels, "Day"), day);
    LevelMapLightingSO* dusk = LevelAssets::Lighting(levels, "Dusk");
    ASSERT_NE(dusk, nullptr);
    EXPECT_TRUE(dusk->ignoreSetSkyBox);

    // Capture begins after the successful loads. A missing file gives null and a log line, so
    // callers must check the pointer.
    ScopedLogCapture log;
    EXPECT_EQ(LevelAssets::Lighting(levels, "Nowhere"), nullptr);
    EXPECT_TRUE(log->ContainsText("Lighting set: cannot read"));
    EXPECT_EQ(LevelAssets::Skybox(levels, "Sky_Nowhere"), nullptr);
    EXPECT_TRUE(log->ContainsText("Sky material: cannot read"));
}
