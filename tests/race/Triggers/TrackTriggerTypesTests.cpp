/*
 * Checks the way from a level's JSON source to working trigger objects: the source is baked,
 * written to a scratch folder, registered as a template and instantiated, and then the components
 * are inspected. The small level used for this has faulty members on purpose, which must be logged
 * while the objects around them are still built. Another test drives a car through the built
 * finish line by physics. The last one builds the levels of the content folder and holds them to
 * common rules on finish lines, lighting sets and occluders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/EventChannels/Channels.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/TextFile.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "platform/files/TextFiles.h"
#include "platform/layers/LayerTable.h"
#include "race/Track/Baker/TrackBaker.h"
#include "race/Track/LevelMapLightingSO.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/LevelTemplates.h"
#include "race/Triggers/ChangeSkyboxTrigger.h"
#include "race/Triggers/FinishPointTrigger.h"
#include "race/Triggers/MultiLapFinishPointTrigger.h"
#include "race/Triggers/Occluder.h"
#include "race/Triggers/OccluderManager.h"
#include "race/Triggers/SpeedBooster.h"
#include "race/Triggers/TrackTriggerTypes.h"
#include "race/support/TriggerRig.h"
#include "support/TempPath.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using race::TrackTriggerTypes;

const std::filesystem::path kLevels = RACER_SOURCE_DIR "/content/levels";

// A straight 400 m road, 16 m wide, with one of each trigger and some faulty members.
constexpr const char* kSource = R"({
  "id": "Triggers",
  "collection": "normal",
  "centerLine": {"points": [[0, 0, 0], [0, 0, 400]]},
  "laterals": [{"maxOffset": 8}],
  "stages": [{"from": 0, "lateral": 0}],
  "start": 40,
  "finish": 330,
  "objects": [
    {"type": "FinishPointTrigger", "distance": 330, "name": "Finish",
     "shot": {"position": [5, 3, 12], "lookAt": [0, 1, 0]}},
    {"type": "SpeedBooster", "distance": 100, "offset": 2, "name": "Pad"},
    {"type": "ChangeSkyboxTrigger", "distance": 150, "lighting": "Dim"},
    {"type": "ChangeSkyboxTrigger", "distance": 160, "name": "Unlit"},
    {"type": "Occluder", "distance": 200, "radius": 30,
     "onEnter": {"enabled": false, "objects": ["Pad", "Nope"]}},
    {"type": "MultiLapFinishPointTrigger", "distance": 340, "size": [4, 2, "deep"]}
  ]
})";

class TrackTriggerTypesTest : public TriggerRig {
protected:
    void SetUp() override {
        TriggerRig::SetUp();
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        folder = ProcessTempPath("racer-track-triggers-test");
        // Clears whatever an interrupted run may have left, so that registration finds this one
        // level and nothing else.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "lighting");
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete on disk before anything reads it.
        std::ofstream(folder / "lighting" / "Dim.json") << R"({"ambientLight": [0.1, 0.1, 0.1]})";
        std::ofstream(folder / "Triggers.json") << kSource;
        const race::BakeResult baked = race::TrackBaker::Bake(kSource);
        // A failed ASSERT ends SetUp and skips the test body, but gtest still runs TearDown, so
        // the scratch folder is removed in that case too.
        ASSERT_TRUE(baked.level) << baked.reason;
        ASSERT_TRUE(
            platform::TextFiles::WriteAtomically(folder / "Triggers.baked.json", baked.level->Write()));
        // The source and its baked file share a stem and count as one level. Both have to be
        // written before this call.
        ASSERT_EQ(race::LevelTemplates::Register(folder).size(), 1u);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        TriggerRig::TearDown();
    }

    // Finds the template under the level's key and instantiates its prefab. An id that is not in
    // the catalog gives null, which a test can assert on.
    GameObject* Build(const std::string& id) {
        engine::AssetEntry* entry = engine::Addressables::Catalog().Find(race::LevelTemplates::Key(id));
        return entry ? engine::Instantiate(entry->prefab) : nullptr;
    }
    // Zero stands for a missing box as well as for one that is not a trigger, so a single
    // comparison of sizes checks all three.
    static Vector3 TriggerSize(const GameObject& placed) {
        const auto* box = placed.GetComponent<engine::BoxCollider>();
        return box && box->isTrigger() ? box->size() : Vector3::zero();
    }

    std::filesystem::path folder;  // a scratch levels folder
};

}  // namespace

TEST_F(TrackTriggerTypesTest, PlacedTriggersAreBuiltFromTheirMembers) {
    // Opened before the build, because the faulty members are reported while the level is being
    // built.
    engine::ScopedLogCapture log;
    GameObject* root = Build("Triggers");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(log->ContainsText("unknown object type"));

    const Transform* finish = root->transform()->Find("Finish");
    ASSERT_NE(finish, nullptr);
    auto* line = finish->gameObject()->GetComponent<race::FinishPointTrigger>();
    ASSERT_NE(line, nullptr);
    // The road runs straight along +z from the origin, so a distance of 330 is also the world z.
    EXPECT_EQ(finish->position(), Vector3(0.0f, 0.0f, 330.0f));
    // The source gives this line no size. The road reaches 8 to either side, 16 in all, and the
    // trigger is 18 wide, so it stands out 1 beyond each edge.
    EXPECT_EQ(TriggerSize(*finish->gameObject()), Vector3(18.0f, 6.0f, 1.0f));
    ASSERT_NE(line->camTransformation.Get(), nullptr);
    EXPECT_EQ(line->camTransformation->localPosition(), Vector3(5.0f, 3.0f, 12.0f));
    // The shot stands at (5, 3, 12) and looks at (0, 1, 0), both relative to the line, which gives
    // the direction (-5, -2, -12).
    EXPECT_LT(Vector3::Angle(line->camTransformation->forward(), Vector3{-5.0f, -2.0f, -12.0f}), 0.01f);

    const Transform* pad = root->transform()->Find("Pad");
    ASSERT_NE(pad, nullptr);
    auto* booster = pad->gameObject()->GetComponent<race::SpeedBooster>();
    ASSERT_NE(booster, nullptr);
    // The offset of 2 is measured across the road, which is x here.
    EXPECT_EQ(pad->position(), Vector3(2.0f, 0.0f, 100.0f));
    EXPECT_EQ(TriggerSize(*pad->gameObject()), Vector3(3.0f, 1.0f, 4.0f));
    // Pointers are compared: the pad must use the shared channel asset itself, not an equal one of
    // its own.
    EXPECT_EQ(booster->m_CollectAudio.m_AudioCueEventChannel,
              engine::AssetDatabase::Find<core::AudioCueEventChannelSO>(TrackTriggerTypes::kCueChannel));
    auto* cue = dynamic_cast<core::AudioCueSingleSO*>(booster->m_CollectAudio.m_AudioCue);
    ASSERT_NE(cue, nullptr);
    EXPECT_NE(cue->m_AudioClip, nullptr);

    const auto* sky = root->transform()
                          ->Find("ChangeSkyboxTrigger")
                          ->gameObject()
                          ->GetComponent<race::ChangeSkyboxTrigger>();
    ASSERT_NE(sky->m_LevelMapLighting, nullptr);
    EXPECT_EQ(sky->m_LevelMapLighting->name(), "Dim");
    // A trigger without a lighting set is still placed. Its set stays null and the fault goes to
    // the log.
    EXPECT_EQ(root->transform()
                  ->Find("Unlit")
                  ->gameObject()
                  ->GetComponent<race::ChangeSkyboxTrigger>()
                  ->m_LevelMapLighting,
              nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error,
                              "Level object: Triggers ChangeSkyboxTrigger: no 'lighting' set, skipped"));

    auto* occluder = root->GetComponentInChildren<race::Occluder>();
    ASSERT_NE(occluder, nullptr);
    EXPECT_FLOAT_EQ(occluder->radius, 30.0f);
    EXPECT_FALSE(occluder->onEnterEnabled);
    // Of the two names listed, only Pad belongs to an object placed earlier, so one renderer is
    // left and Nope is logged.
    ASSERT_EQ(occluder->onEnterRenderers.size(), 1u);
    EXPECT_EQ(occluder->onEnterRenderers[0].Get(),
              pad->gameObject()->GetComponentInChildren<engine::MeshRenderer>());
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error,
                      "Level object: Triggers Occluder: 'Nope' names no object placed before it, skipped"));
    // The source names no manager. The build adds one by itself and enters the occluder in it.
    auto* manager = root->GetComponentInChildren<race::OccluderManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->occuluders.size(), 1u);
    EXPECT_EQ(manager->occuluders[0].Get(), occluder);

    auto* lapLine = root->GetComponentInChildren<race::MultiLapFinishPointTrigger>();
    ASSERT_NE(lapLine, nullptr);
    // As with the pad's cue, the line must hold the shared channel asset.
    EXPECT_EQ(lapLine->m_LapHandle,
              engine::AssetDatabase::Find<core::Vector2EventChannelSO>(TrackTriggerTypes::kLapChannel));
    // A wrong size is logged and the line keeps its width across the road.
    EXPECT_EQ(TriggerSize(*lapLine->gameObject()), Vector3(18.0f, 6.0f, 1.0f));
    EXPECT_TRUE(log->ContainsText("'size' is not three numbers"));
}

TEST_F(TrackTriggerTypesTest, ThePlayersCarDrivingThroughTheLineFinishesAndTheCameraSwingsToTheShot) {
    GameObject* root = Build("Triggers");
    auto* levelMap = root->GetComponent<race::LevelRoadMap>();
    // The level map is given the camera before the car moves, since the finish is to swing this
    // camera to the shot.
    levelMap->Initialization(camera);
    Car& player = AddCar("Player", true);
    player.root->transform()->SetPosition({0.0f, 1.5f, 300.0f});
    // From z = 300 at 20 m/s the car needs 1.5 s to bring its centre to the line at 330 and 1.75 s
    // to get past 335.
    player.body->SetVelocity({0.0f, 0.0f, 20.0f});
    Frames(100);
    EXPECT_GT(player.root->transform()->position().z, 335.0f);
    // Exactly one finish: the car's stay inside the trigger must not count again.
    EXPECT_EQ(player.finishes, 1);
    EXPECT_FALSE(blur->enabled());
    // The swing takes time, so the camera is compared only after more frames. The tight tolerance
    // asks that it has arrived, not just come near.
    Frames(130);
    const Transform* shot = root->transform()->Find("Finish/FinishShot");
    EXPECT_LT(Vector3::Distance(camera->transform()->position(), shot->position()), 1e-3f);
}

TEST_F(TrackTriggerTypesTest, EveryAuthoredLevelHasItsFinishLineAndTheTriggersBuildCleanly) {
    const auto levels = race::LevelTemplates::Register(kLevels);
    // With no levels the loop would check nothing, so the test stops here.
    ASSERT_FALSE(levels.empty());
    int withPads = 0, withSkyTriggers = 0, withOccluders = 0;
    for (const race::LevelEntry& entry : levels) {
        SCOPED_TRACE(entry.id);
        // A new capture for each level, so that the counts below belong to this level alone.
        engine::ScopedLogCapture log;
        GameObject* root = Build(entry.id);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(log->Count(engine::LogType::Warning), 0u);
        EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
        const auto* levelMap = root->GetComponent<race::LevelRoadMap>();
        const auto lines = root->GetComponentsInChildren<race::FinishLine>();
        // One line per level, be it a sprint or a circuit; the next check tells the two apart.
        ASSERT_EQ(lines.size(), 1u);
        const bool circuit = root->GetComponentInChildren<race::MultiLapFinishPointTrigger>() != nullptr;
        // Nitro02 is the one level allowed a multi-lap line, and it must have one. Another circuit
        // in the content folder needs a change here.
        EXPECT_EQ(circuit, entry.id == "Nitro02");
        EXPECT_LT(Vector3::Distance(lines[0]->transform()->position(), levelMap->finishPoint->position()),
                  2.0f);
        withPads += root->GetComponentInChildren<race::SpeedBooster>() ? 1 : 0;
        const auto skyTriggers = root->GetComponentsInChildren<race::ChangeSkyboxTrigger>();
        for (const auto* trigger : skyTriggers) EXPECT_NE(trigger->m_LevelMapLighting, nullptr);
        withSkyTriggers += skyTriggers.empty() ? 0 : 1;
        const auto* occluders = root->GetComponentInChildren<race::OccluderManager>();
        if (occluders) {
            ++withOccluders;
            // An occluder may leave one of its lists empty, but with both empty it would have
            // nothing to switch.
            for (const auto& occluder : occluders->occuluders)
                EXPECT_FALSE(occluder->onEnterRenderers.empty() && occluder->onExitRenderers.empty());
        }
        // Removed at once, so that the levels do not pile up in the scene while the loop goes on.
        engine::Object::DestroyImmediate(root);
    }
    // The checks in the loop hold trivially for a level without such triggers. These minimums make
    // sure that some levels really exercised them.
    EXPECT_GE(withPads, 2);
    EXPECT_GE(withSkyTriggers, 2);
    EXPECT_GE(withOccluders, 1);
}
