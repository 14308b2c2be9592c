/*
 * Checks date and duration helpers against fixed values: packed integer stamps, week arithmetic,
 * three text formats for durations and the installable clock. Most tests are pure calculation,
 * while the clock test needs the engine fixture because the clock moves with engine real time.
 */
#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::DateTimeUtilities;

namespace {
// The result is dereferenced without a check, so pass only fields that form a real date.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromFields(y, mo, d, h, mi, s); }
}  // namespace

TEST(DateTimeUtilities, PackedStampsRoundTripAndInvalidOnesAreRefused) {
    const DateTime t = At(2025, 3, 7, 14, 5, 9);
    // Two digits per field follow the four-digit year: 2025 03 07 14 05 09.
    EXPECT_EQ(DateTimeUtilities::ToLong(t), 20250307140509LL);
    EXPECT_EQ(DateTimeUtilities::ToTime(20250307140509LL), t);
    // Zero and negative stamps count as the minimum date, not as errors.
    EXPECT_EQ(DateTimeUtilities::ToTime(0), DateTime::MinValue());
    EXPECT_EQ(DateTimeUtilities::ToTime(-5), DateTime::MinValue());
    // In order: month 13, day 32, 29 February outside a leap year, hour 24 with minute 60, year 0,
    // and a number whose year part is far too large.
    for (int64_t bad : std::initializer_list<int64_t>{20251307000000LL, 20250332000000LL, 20250229000000LL, 20250101246000LL, 101000000LL,
                        INT64_MAX}) {
        EXPECT_FALSE(DateTimeUtilities::ToTime(bad).has_value()) << bad;
    }
    ScopedLogCapture log;
    // This variant replaces a refused stamp with the minimum date and logs one warning.
    EXPECT_EQ(DateTimeUtilities::ToTimeOrMin(20251307000000LL), DateTime::MinValue());
    EXPECT_EQ(log->Count(LogType::Warning), 1u);
}

TEST(DateTimeUtilities, WeekHelpers) {
    const DateTime wednesday = At(2025, 3, 5, 15, 30);
    // Goes back to Monday and drops the time of day. When the day asked for is the date's own, the
    // date stays and just the time goes.
    EXPECT_EQ(DateTimeUtilities::StartOfWeek(wednesday, DayOfWeek::Monday), At(2025, 3, 3));
    EXPECT_EQ(DateTimeUtilities::StartOfWeek(wednesday, DayOfWeek::Wednesday), At(2025, 3, 5));
    const DateTime sunday = At(2025, 3, 9, 10);
    // Sunday closes the week that began on Monday, so the 9th leads back to the 3rd. Here the time
    // of day is kept.
    EXPECT_EQ(DateTimeUtilities::GetDayOfWeekDateTime(sunday, DayOfWeek::Monday), At(2025, 3, 3, 10));
}

TEST(DateTimeUtilities, DurationTexts) {
    struct Case {
        double seconds;
        const char* timeText;
        const char* h2m2s2;
        const char* longTime;
    };
    // Fractions are cut, so 59.9 shows 59, and -0.5 shows zero. At exactly 86400 the long form
    // already changes to days while TimeText still says 24h. 90061 is 86400 + 3600 + 60 + 1, which
    // the colon form writes as 25 hours.
    const Case cases[] = {
        {59.9, "59s", "0:59", "0m 59s"},
        {60, "1m 00s", "1:00", "1m 00s"},
        {65, "1m 05s", "1:05", "1m 05s"},
        {247, "4m 07s", "4:07", "4m 07s"},
        {3600, "1h 0m 00s", "1:00:00", "1h 00m 00s"},
        {3725, "1h 2m 05s", "1:02:05", "1h 02m 05s"},
        {3847, "1h 4m 07s", "1:04:07", "1h 04m 07s"},
        {86400, "24h 0m 00s", "24:00:00", "1d 0h"},
        {90061, "1d 1h 1m", "25:01:01", "1d 1h"},
        {-0.5, "00s", "0:00", "0m 00s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeUtilities::TimeText(c.seconds), c.timeText) << c.seconds;
        EXPECT_EQ(DateTimeUtilities::FormatH2M2S2(c.seconds, ":"), c.h2m2s2) << c.seconds;
        EXPECT_EQ(DateTimeUtilities::FormatLongTime(c.seconds), c.longTime) << c.seconds;
    }
    const core::CustomDateTimeFormat format(65, core::ToStringType::h2m2s2, ":");
    core::CustomDateTimeFormat copy = format;
    EXPECT_EQ(copy.ToString(), "1:05");
}

TEST_F(EngineFixture, ClockAdvancesWithRealTimeFromItsSnapshot) {
    const DateTime utc = At(2026, 1, 1, 12);
    // The snapshot pairs local time, two hours ahead, with UTC and the current real time. A frame
    // of 90 s then moves both by 1 min 30 s.
    core::Clock::Install(std::make_unique<core::SystemClock>(utc.AddHours(2), utc, Time::realtimeSinceStartupAsDouble()));
    Frame(90.0);
    EXPECT_EQ(core::Clock::UtcNow(), At(2026, 1, 1, 12, 1, 30));
    EXPECT_EQ(core::Clock::Now(), At(2026, 1, 1, 14, 1, 30));
    // Takes the test clock out again so that later tests don't read it.
    core::Clock::Install(nullptr);
}
