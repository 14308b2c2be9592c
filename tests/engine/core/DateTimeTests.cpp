/*
 * Exercises the current time of DateTime, which comes from a replaceable static source or, when
 * that is cleared, from the system clock. The source outlives a single test, so the fixture clears
 * it after each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"

namespace {

using engine::DateTime;

// Dereferences the result unchecked, so the fields passed must form a valid date.
DateTime Utc(int year, int month, int day, int hour = 0) {
    return *DateTime::FromFields(year, month, day, hour, 0, 0, engine::DateTimeKind::Utc);
}

class DeviceClockTest : public ::testing::Test {
protected:
    void TearDown() override { DateTime::SetUtcNowSource(nullptr); }
};

TEST_F(DeviceClockTest, UtcNowReadsTheSetSourceUntilItIsCleared) {
    DateTime now = Utc(2026, 3, 4, 23);
    DateTime::SetUtcNowSource([&now] { return now; });
    EXPECT_EQ(DateTime::UtcNow(), Utc(2026, 3, 4, 23));
    // 23:00 plus one hour crosses midnight, giving 5 March at 00:00.
    now = now.AddHours(1);
    EXPECT_EQ(DateTime::UtcNow(), Utc(2026, 3, 5)) << "the source is read at every call";

    DateTime::SetUtcNowSource(nullptr);
    const DateTime system = DateTime::FromUnixSeconds(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    // The two clocks are read at different moments, so a gap of under five seconds is accepted.
    EXPECT_LT(std::abs((DateTime::UtcNow() - system).TotalSeconds()), 5.0);
    EXPECT_EQ(DateTime::UtcNow().Kind(), engine::DateTimeKind::Utc);
}

TEST_F(DeviceClockTest, LocalTimeFollowsTheSetSourceAsOnADeviceAtUtc) {
    DateTime::SetUtcNowSource([] { return Utc(2026, 3, 4, 23); });
    EXPECT_EQ(DateTime::Now().Ticks(), Utc(2026, 3, 4, 23).Ticks());
    EXPECT_EQ(DateTime::Now().Kind(), engine::DateTimeKind::Local);
}

TEST_F(DeviceClockTest, AnEngineResetRestoresTheSystemClock) {
    DateTime::SetUtcNowSource([] { return Utc(2001, 1, 1); });
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_GT(DateTime::UtcNow(), Utc(2020, 1, 1));
}

}  // namespace
