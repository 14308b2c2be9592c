/*
 * Checks that asking the asset database twice for a mesh of one name gives the same object, while
 * a second name adds a second mesh.
 */
#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/render/Mesh.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AssetDatabaseTest : public EngineFixture {};

}  // namespace

TEST_F(AssetDatabaseTest, FindOrCreateKeepsOneAssetPerNameAndType) {
    Mesh& made = AssetDatabase::FindOrCreate<Mesh>("Shared");
    EXPECT_EQ(&AssetDatabase::FindOrCreate<Mesh>("Shared"), &made);
    EXPECT_NE(&AssetDatabase::FindOrCreate<Mesh>("Other"), &made);
    EXPECT_EQ(AssetDatabase::FindAll<Mesh>().size(), 2u);
}
