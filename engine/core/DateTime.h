#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

namespace engine {

// A span of time in 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400.0); }

    constexpr int64_t Ticks() const { return m_Ticks; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    int32_t Days() const { return static_cast<int32_t>(m_Ticks / TicksPerDay); }
    int32_t Hours() const { return static_cast<int32_t>(m_Ticks / (TicksPerSecond * 3600) % 24); }
    int32_t Minutes() const { return static_cast<int32_t>(m_Ticks / (TicksPerSecond * 60) % 60); }
    int32_t Seconds() const { return static_cast<int32_t>(m_Ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_Ticks + o.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_Ticks - o.m_Ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Ticks = 0;  // 100 ns units
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time from 0001-01-01 to 9999-12-31 in 100-nanosecond ticks, with a kind tag and no
// time-zone arithmetic.
class DateTime {
public:
    constexpr DateTime() = default;
    // Calendar fields; none when they do not form a valid date and time.
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    // The device's clock.
    static DateTime Now();
    static DateTime UtcNow();
    // Where UtcNow reads (and Now, as the local time of a device on UTC): the system clock, or the source
    // a test or the simulation sets; none (and every engine reset) restores the system clock.
    static void SetUtcNowSource(std::function<DateTime()> source);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / (TimeSpan::TicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / (TimeSpan::TicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / 10'000 % 1000); }
    DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }
    int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    // Seconds since 1970-01-01 read on the calendar fields.
    int64_t ToUnixSeconds() const;
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);

    // Additions clamp to the representable range.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const { return AddTicks(TimeSpan::FromSeconds(seconds).Ticks()); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(m_Ticks - o.m_Ticks); }
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    // Compares the calendar values only, whatever the kinds.
    bool operator==(const DateTime& o) const { return m_Ticks == o.m_Ticks; }
    auto operator<=>(const DateTime& o) const { return m_Ticks <=> o.m_Ticks; }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {}
    static DateTime FromSystemSeconds(int64_t seconds, int64_t nanos, bool local);

    int64_t m_Ticks = 0;                         // since 0001-01-01 00:00:00
    DateTimeKind m_Kind = DateTimeKind::Unspecified;  // what the value claims to be
};

std::ostream& operator<<(std::ostream& os, const DateTime& t);

}  // namespace engine
