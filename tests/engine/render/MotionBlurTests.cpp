/*
 * Checks how the blur component turns a fade value into a blur distance, and how both can be set
 * directly. The fixture puts it on a camera object with a longest distance of 0.1, on which the
 * expected numbers rest.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MotionBlurTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* go = GameObject::Create("MainCamera");
        go->AddComponent<Camera>();
        blur = go->AddComponent<MotionBlur>();
        blur->SetMaxBlurDistance(0.1f);
    }
    MotionBlur* blur = nullptr;
};

TEST_F(MotionBlurTest, StartsEnabledWithoutBlur) {
    EXPECT_TRUE(blur->enabled());
    EXPECT_EQ(blur->fade(), 0.0f);
    EXPECT_EQ(blur->blurDistance(), 0.0f);
    blur->SetEnabled(false);
    EXPECT_FALSE(blur->isActiveAndEnabled());
}

TEST_F(MotionBlurTest, FadeDerivesTheDistanceUpToTheLongest) {
    struct Case {
        float fade, storedFade, distance;
    };
    // The distance is the fade, held to at most 1, times 0.1: fade 0.5 gives 0.05, and 2 gives
    // 0.1. The stored fade keeps its 2 but is raised to 0 when negative.
    for (const Case c :
         {Case{0.5f, 0.5f, 0.05f}, Case{1.0f, 1.0f, 0.1f}, Case{2.0f, 2.0f, 0.1f}, Case{-1.0f, 0.0f, 0.0f}}) {
        blur->SetFade(c.fade);
        EXPECT_FLOAT_EQ(blur->fade(), c.storedFade) << c.fade;
        EXPECT_FLOAT_EQ(blur->blurDistance(), c.distance) << c.fade;
    }
}

TEST_F(MotionBlurTest, DirectSettingKeepsBothValues) {
    blur->SetFade(1.0f);
    // Deriving the distance from fade 2 would give 0.1, so the zero shows that the pair is stored
    // as given.
    blur->SetFadeAndBlurDistance(2.0f, 0.0f);
    EXPECT_FLOAT_EQ(blur->fade(), 2.0f);
    EXPECT_FLOAT_EQ(blur->blurDistance(), 0.0f);
    // Each negative value is raised to zero separately.
    blur->SetFadeAndBlurDistance(-1.0f, -0.5f);
    EXPECT_EQ(blur->fade(), 0.0f);
    EXPECT_EQ(blur->blurDistance(), 0.0f);
}

}  // namespace
