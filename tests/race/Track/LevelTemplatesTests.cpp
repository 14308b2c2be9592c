/*
 * Follows a level from its source to a live object: it is baked, written to a scratch folder,
 * registered as an addressable template and instantiated. Placed objects travel in the baked file
 * as a type name and a pose, and the type name selects the builder that adds them under the
 * level's root. A type without a builder costs a warning, not the level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/files/TextFiles.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/Baker/TrackBaker.h"
#include "race/Track/LevelObjectBuilders.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/LevelTemplates.h"
#include "support/EngineFixture.h"
#include "support/TempPath.h"

using namespace engine;
using namespace race;

namespace {

class LevelTemplatesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = ProcessTempPath("racer-level-templates-test");
        // Clears what an interrupted run may have left, since an extra level file would break the
        // count of registered levels.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }

    std::filesystem::path folder;  // a scratch levels folder
};

}  // namespace

TEST_F(LevelTemplatesTest, PlacedObjectsGoToTheirBuildersAndUnknownTypesAreSkipped) {
    LevelSource s;
    s.id = "Placed";
    s.points = {{0, 0, 0}, {0, 0, 300}};
    s.laterals = {{8, 0, 1, 0}};
    s.stages = {{0, 0}};
    // The baker needs 34 m for the grid behind the start and 40 m of run-out after the finish; 40
    // and 300 - 250 = 50 satisfy both.
    s.start = 40;
    s.finish = 250;
    // An entry is type, metres along the road, metres to the side: 100 and 2 on this straight road
    // along +z become (2, 0, 100).
    s.objects = {{"TestPad", 100, 2}, {"NoSuchThing", 120, 0}};
    const BakeResult baked = TrackBaker::Bake(s);
    ASSERT_TRUE(baked.level);
    // The source beside it is an empty object, so the road and objects checked below come from the
    // baked file.
    std::ofstream(folder / "Placed.json") << "{}";
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder / "Placed.baked.json", baked.level->Write()));

    int built = 0;
    // The builder parents its object to the root and names it after the type, which is what the
    // Find below relies on.
    LevelObjectBuilders::Register("TestPad", [&built](GameObject& root, const LevelObject& object) {
        ++built;
        GameObject* pad = GameObject::Create(object.type, root.transform());
        pad->transform()->SetPositionAndRotation(object.pose.position, object.pose.rotation);
    });
    const auto levels = LevelTemplates::Register(folder);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].id, "Placed");

    // Opened after Register, so the warning must arise while the template is fetched or
    // instantiated.
    ScopedLogCapture log;
    GameObject* root = Instantiate(Addressables::Catalog().Find(LevelTemplates::Key("Placed"))->prefab);
    EXPECT_EQ(built, 1);
    const Transform* pad = root->transform()->Find("TestPad");
    ASSERT_NE(pad, nullptr);
    EXPECT_LT(Vector3::Distance(pad->position(), {2, 0, 100}), 1e-3f);
    EXPECT_TRUE(
        log->Contains(LogType::Warning, "Level Placed: unknown object type \"NoSuchThing\" skipped."));
    EXPECT_NE(root->GetComponent<LevelRoadMap>(), nullptr);
}
