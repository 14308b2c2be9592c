/*
 * Checks that a registered loader runs once, that later loads return the same object, and that an
 * unknown name gives null.
 */
#include "engine/assets/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
struct Settings : DataAsset {
    int level = 2;
};
}  // namespace

TEST_F(EngineFixture, ResourcesLoadOnceByNameAndAnswerNoneOnAMiss) {
    int made = 0;
    Resources::RegisterLoader("GameSettings", [&] {
        ++made;
        return std::make_unique<Settings>();
    });
    EXPECT_TRUE(Resources::Exists("GameSettings"));
    EXPECT_FALSE(Resources::Exists("Missing"));
    Settings* first = Resources::Load<Settings>("GameSettings");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "GameSettings");
    EXPECT_EQ(Resources::Load<Settings>("GameSettings"), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Resources::Load<Settings>("Missing"), nullptr);
    // The loader captures the local counter by reference, so it must not outlive this test.
    Resources::ClearLoaders();
}
