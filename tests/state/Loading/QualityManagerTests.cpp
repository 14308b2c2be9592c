/*
 * Checks that initialization leaves the frame rate capped at 45, vertical sync off and the fixed
 * time step coarse, and that the two speed calls then switch that step between 0.018 and 0.2
 * seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "state/Loading/QualityManager.h"
#include "support/EngineFixture.h"

namespace {

using QualityManagerTest = EngineFixture;

TEST_F(QualityManagerTest, LoadingCapsTheFrameRateWithoutVSyncAndRacesUseTheFineStep) {
    state::QualityManager::Initialization();
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.2f);
    state::QualityManager::NormalSpeed();
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.018f);
    state::QualityManager::LowSpeed();
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.2f);
}

}  // namespace
