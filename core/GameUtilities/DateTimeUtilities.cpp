/*
 * Converts date-times to and from decimal stamps, finds days within a week, turns seconds into
 * text and runs countdowns that show such text. The CountDownRealtime overloads only build a
 * writer and a CustomDateTimeFormat and hand both to CountDown, which does the timing. The format
 * object holds the seconds left and the function that renders them, so CountDown depends on
 * neither the target nor the text form. The built-in formatters cut fractions of a second rather
 * than round them.
 */
#include "core/GameUtilities/DateTimeUtilities.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"

namespace core {
namespace {

// Conversion of a 64-bit float towards zero to a signed 32-bit integer, without undefined behaviour.
int32_t Trunc(double value) { return engine::Mathf::ToIntSaturated(std::trunc(value)); }

}  // namespace

// Every field has its own decimal places, so stamps sort in time order: 5 March 2024 07:08:09
// becomes 20240305070809.
int64_t DateTimeUtilities::ToLong(const engine::DateTime& t) {
    return t.Year() * 10'000'000'000LL + t.Month() * 100'000'000LL + t.Day() * 1'000'000LL + t.Hour() * 10'000LL +
           t.Minute() * 100LL + t.Second();
}

std::optional<engine::DateTime> DateTimeUtilities::ToTime(int64_t stamp) {
    if (stamp <= 0) return engine::DateTime::MinValue();
    const int64_t year = stamp / 10'000'000'000LL;
    // The year is whatever remains above the lower ten digits, so an overlong stamp has to be
    // refused here; % 100 cuts the other fields to two digits.
    if (year > 9999) return std::nullopt;
    return engine::DateTime::FromFields(static_cast<int>(year), static_cast<int>(stamp / 100'000'000LL % 100),
                                        static_cast<int>(stamp / 1'000'000LL % 100),
                                        static_cast<int>(stamp / 10'000LL % 100), static_cast<int>(stamp / 100 % 100),
                                        static_cast<int>(stamp % 100));
}

engine::DateTime DateTimeUtilities::ToTimeOrMin(int64_t stamp) {
    if (auto time = ToTime(stamp)) return *time;
    engine::Debug::LogWarning(fmt::format("Saved time stamp {} is not a valid date; treated as no time stored.", stamp));
    return engine::DateTime::MinValue();
}

engine::DateTime DateTimeUtilities::StartOfWeek(const engine::DateTime& dt, engine::DayOfWeek startOfWeek) {
    // Adding 7 keeps the remainder from going negative: with Monday as the start, Wednesday gives
    // (3 - 1 + 7) % 7 = 2 days back and Sunday (0 - 1 + 7) % 7 = 6.
    const int diff = (static_cast<int>(dt.dayOfWeek()) - static_cast<int>(startOfWeek) + 7) % 7;
    return dt.Date().AddDays(-diff);
}

engine::DateTime DateTimeUtilities::GetDayOfWeekDateTime(const engine::DateTime& dt, engine::DayOfWeek dayOfWeek) {
    // Sunday counts as 7, so the result stays in dt's own Monday-to-Sunday week: Sunday asked for
    // on a Wednesday adds 4 days, Monday asked for on a Sunday goes back 6. The time of day is
    // kept.
    auto mondayFirst = [](engine::DayOfWeek d) { return d == engine::DayOfWeek::Sunday ? 7 : static_cast<int>(d); };
    return dt.AddDays(mondayFirst(dayOfWeek) - mondayFirst(dt.dayOfWeek()));
}

std::string DateTimeUtilities::TimeText(double s) {
    // The comparison is strict, so exactly 86400 seconds reads "24h 0m 00s", while 90061 reads "1d
    // 1h 1m".
    if (s > 86400.0) {
        const int32_t d = Trunc(s) / 86400;
        const double r = s - d * 86400.0;
        const int32_t h = Trunc(r) / 3600;
        const int32_t m = Trunc(r - h * 3600.0) / 60;
        return fmt::format("{}d {}h {}m", d, h, m);
    }
    const int32_t h = Trunc(s) / 3600;
    const double r = s - h * 3600.0;
    const int32_t m = Trunc(r) / 60;
    const int32_t sec = Trunc(r - m * 60.0);
    if (Trunc(s) >= 3600) return fmt::format("{}h {}m {:02}s", h, m, sec);
    if (Trunc(r) >= 60) return fmt::format("{}m {:02}s", m, sec);
    return fmt::format("{:02}s", sec);
}

std::string DateTimeUtilities::FormatH2M2S2(double s, const std::string& c) {
    const int32_t t = Trunc(s);
    const double r = s - (t / 3600) * 3600.0;
    const int32_t m = Trunc(r) / 60;
    const int32_t sec = Trunc(r - m * 60.0);
    // Minutes are padded only behind an hour: 247 seconds ends here without padding, 3847 takes
    // the line below.
    if (t < 3600) return fmt::format("{}{}{:02}", m, c, sec);
    return fmt::format("{}{}{:02}{}{:02}", t / 3600, c, m, c, sec);
}

std::string DateTimeUtilities::FormatLongTime(double s) {
    // Unlike in TimeText, exactly 86400 seconds already takes the day form. Minutes are dropped
    // there, so 93599 still reads "1d 1h".
    if (s >= 86400.0) {
        const int32_t d = Trunc(s) / 86400;
        const int32_t h = Trunc((s - d * 86400.0) / 3600.0);
        return fmt::format("{}d {}h", d, h);
    }
    const int32_t t = Trunc(s);
    const double r = s - (t / 3600) * 3600.0;
    const int32_t m = Trunc(r) / 60;
    const int32_t sec = Trunc(r - m * 60.0);
    if (t >= 3600) return fmt::format("{}h {:02}m {:02}s", t / 3600, m, sec);
    return fmt::format("{}m {:02}s", m, sec);
}

void DateTimeUtilities::SetTimeText(engine::Text* text, double seconds) {
    if (text) text->SetText(TimeText(seconds));
}

engine::Routine DateTimeUtilities::CountDownRealtime(engine::Text* text, double seconds, ToStringType type,
                                                     std::string formatCenter, float interval,
                                                     std::function<void()> onCompleted) {
    // The writer tests this reference on each tick, so a text that has gone is skipped while the
    // countdown runs on and still calls onCompleted.
    engine::Ref<engine::Text> target(text);
    return CountDown([target](const std::string& value) { if (target) target->SetText(value); },
                     CustomDateTimeFormat(seconds, type, std::move(formatCenter)), interval, std::move(onCompleted));
}

engine::Routine DateTimeUtilities::CountDownRealtime(engine::Text* text, double seconds, HandleOutput handleOutput,
                                                     float interval, std::function<void()> onCompleted) {
    engine::Ref<engine::Text> target(text);
    return CountDown([target](const std::string& value) { if (target) target->SetText(value); },
                     CustomDateTimeFormat(seconds, std::move(handleOutput)), interval, std::move(onCompleted));
}

engine::Routine DateTimeUtilities::CountDownRealtime(engine::LocalizeStringEvent* text, std::string key,
                                                     double seconds, HandleOutput handleOutput, float interval,
                                                     std::function<void()> onCompleted) {
    engine::Ref<engine::LocalizeStringEvent> target(text);
    return CountDown(
        [target, key = std::move(key)](const std::string& value) {
            if (!target) return;
            target->SetVariable(key, value);
            target->RefreshString();
        },
        CustomDateTimeFormat(seconds, std::move(handleOutput)), interval, std::move(onCompleted));
}

// Parameters are taken by value because they must live in the coroutine's frame across the waits.
// With 2 seconds and an interval of 1 it writes about 2, 1 and 0, then waits once more and
// completes near 3 seconds. A start of 0 or less writes nothing and completes at once.
engine::Routine DateTimeUtilities::CountDown(std::function<void(const std::string&)> write,
                                             CustomDateTimeFormat format, float interval,
                                             std::function<void()> onCompleted) {
    float last = engine::Time::realtimeSinceStartup();
    while (format.IsAlive()) {
        const float now = engine::Time::realtimeSinceStartup();
        // Subtracts measured time rather than the interval, so late wake-ups do not add up. The
        // last value may fall below 0; the built-in formatters show anything above -1 as 0.
        format.Subtract(now - last);
        last = now;
        write(format.ToString());
        co_await engine::WaitForSecondsRealtime(interval);
    }
    if (onCompleted) onCompleted();
}

// handleOutput must hold a function, because ToString calls it without a test.
CustomDateTimeFormat::CustomDateTimeFormat(double seconds, HandleOutput handleOutput)
    : second(seconds), action(std::move(handleOutput)) {}

CustomDateTimeFormat::CustomDateTimeFormat(double seconds, ToStringType type, std::string center)
    : second(seconds), formatCenter(std::move(center)) {
    if (type == ToStringType::LongTime) {
        action = [](double s) { return DateTimeUtilities::FormatLongTime(s); };
    } else {
        // Captures a copy of the separator instead of this, so the format can be moved into the
        // coroutine. It reads the member because center has already been moved from.
        action = [c = formatCenter](double s) { return DateTimeUtilities::FormatH2M2S2(s, c); };
    }
}

}  // namespace core
