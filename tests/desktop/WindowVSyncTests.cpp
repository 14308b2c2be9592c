/*
 * Checks that a vertical-sync count changed at run time reaches the window's swap interval with
 * the next Present.
 */
#include "DesktopFixture.h"

namespace {

using WindowVSyncTest = DesktopFixture;

TEST_F(WindowVSyncTest, TheSwapIntervalFollowsTheVSyncCountAtRunTime) {
    EXPECT_EQ(host.window().swapInterval(), 0);
    for (int count : {1, 0, 1}) {
        engine::QualitySettings::SetVSyncCount(count);
        host.Present();
        EXPECT_EQ(host.window().swapInterval(), count) << count;
    }
}

}  // namespace
