/*
 * Converts between tick counts and calendar fields and reads the current time. Fields become ticks
 * through DaysFromCivil, and CivilFromDays turns whole days back into a year, month and day.
 * System time is first split into fields by the C library and then rebuilt by FromFields, so a
 * local reading holds the local wall-clock digits. Now and UtcNow share one replaceable source and
 * ask it before the system clock.
 */
#include "engine/core/DateTime.h"

#include "engine/core/ResettableState.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <limits>

namespace engine {
namespace {

constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, because it indexes the table directly.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days from 0001-01-01 to the given date.
int64_t DaysFromCivil(int y, int m, int d) {
    int64_t days = 0;
    const int64_t py = y - 1;
    // The three divisions count the leap days in the full years before y. For 1970, py is 1969:
    // 718685 + 492 - 19 + 4 = 719162 days, which times TicksPerDay is kUnixEpochTicks.
    days = py * 365 + py / 4 - py / 100 + py / 400;
    for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
    return days + d - 1;
}

struct DeviceClock {
    std::function<DateTime()> utcNow;  // set by tests and the simulation; none reads the system clock
};

struct Civil {
    int year, month, day, dayOfYear;
};

Civil CivilFromDays(int64_t days) {
    // 400-year cycles of 146097 days.
    int64_t n400 = days / 146097;
    int64_t rem = days % 146097;
    // Capped because the last day of a 400-year cycle, rem 146096, divides to 4 although there are
    // only centuries 0 to 3. The cap on n1 does the same for day 366 of a leap year: 1460 / 365 is
    // 4.
    int64_t n100 = std::min<int64_t>(rem / 36524, 3);
    rem -= n100 * 36524;
    int64_t n4 = rem / 1461;
    rem %= 1461;
    int64_t n1 = std::min<int64_t>(rem / 365, 3);
    rem -= n1 * 365;
    const int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    const int dayOfYear = static_cast<int>(rem) + 1;
    int month = 1;
    int left = static_cast<int>(rem);
    while (left >= DaysInMonth(year, month)) {
        left -= DaysInMonth(year, month);
        ++month;
    }
    return {year, month, left + 1, dayOfYear};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * TicksPerSecond);
    // NaN and infinity become a zero span. Finite values beyond the range saturate before the
    // cast, which would be undefined for them.
    if (!std::isfinite(ticks)) return TimeSpan(0);
    if (ticks >= 9.2e18) return TimeSpan(std::numeric_limits<int64_t>::max());
    if (ticks <= -9.2e18) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind) {
    // The month is tested before DaysInMonth is called, so a bad month never reaches its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                          (hour * 3600LL + minute * 60LL + second) * TimeSpan::TicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }

DateTime DateTime::FromSystemSeconds(int64_t seconds, int64_t nanos, bool local) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm fields{};
    if (local) {
        localtime_r(&t, &fields);
    } else {
        gmtime_r(&t, &fields);
    }
    // A leap second, reported as 60, is read as 59, since FromFields would reject it and the
    // result would fall back to the minimum date.
    DateTime result = FromFields(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                                 fields.tm_min, std::min(fields.tm_sec, 59), local ? DateTimeKind::Local : DateTimeKind::Utc)
                          .value_or(DateTime());
    // A tick is 100 ns, so 1250 ns adds 12 ticks and the remainder is dropped.
    return result.AddTicks(nanos / 100);
}

DateTime DateTime::Now() {
    // With a set source the device reads as one on UTC, so local time moves with it.
    if (const auto& source = ResettableState<DeviceClock>().utcNow)
        return DateTime(source().Ticks(), DateTimeKind::Local);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return FromSystemSeconds(ns / 1'000'000'000, ns % 1'000'000'000, true);
}

DateTime DateTime::UtcNow() {
    // The source's value is returned with its own kind, while Now takes only its ticks and tags
    // them Local.
    if (const auto& source = ResettableState<DeviceClock>().utcNow) return source();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return FromSystemSeconds(ns / 1'000'000'000, ns % 1'000'000'000, false);
}

void DateTime::SetUtcNowSource(std::function<DateTime()> source) {
    ResettableState<DeviceClock>().utcNow = std::move(source);
}

int DateTime::Year() const { return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).day; }
int DateTime::DayOfYear() const { return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).dayOfYear; }

// Division truncates toward zero, so half a second before the epoch gives 0, not -1.
int64_t DateTime::ToUnixSeconds() const { return (m_Ticks - kUnixEpochTicks) / TimeSpan::TicksPerSecond; }

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return DateTime(kUnixEpochTicks, kind).AddSeconds(seconds);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t result;
    // Overflow is caught before the clamp, because a wrapped sum could turn negative and be
    // clamped to the wrong end.
    if (__builtin_add_overflow(m_Ticks, ticks, &result)) result = ticks > 0 ? kMaxTicks : 0;
    result = std::clamp<int64_t>(result, 0, kMaxTicks);
    return DateTime(result, m_Kind);
}

std::ostream& operator<<(std::ostream& os, const DateTime& t) {
    // The width applies to one output only, so it is set again before each field; the fill
    // character persists.
    return os << std::setfill('0') << std::setw(4) << t.Year() << "-" << std::setw(2) << t.Month() << "-"
              << std::setw(2) << t.Day() << " " << std::setw(2) << t.Hour() << ":" << std::setw(2) << t.Minute()
              << ":" << std::setw(2) << t.Second();
}

}  // namespace engine
