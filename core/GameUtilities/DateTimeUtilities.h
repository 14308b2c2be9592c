#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

namespace engine {
class LocalizeStringEvent;
class Text;
}  // namespace engine

namespace core {

enum class ToStringType { h2m2s2 = 0, LongTime = 1 };

// Turns remaining seconds into text.
using HandleOutput = std::function<std::string(double)>;

class CustomDateTimeFormat;

// Date helpers and the saved time stamp: the digits yyyyMMddHHmmss in a signed 64-bit integer.
class DateTimeUtilities {
public:
    static int64_t ToLong(const engine::DateTime& dateTime);
    // A stamp of 0 or less gives the minimum date-time; digits that form no valid date give none.
    static std::optional<engine::DateTime> ToTime(int64_t stamp);
    // Reads a saved stamp: an invalid one is treated as "no time stored" and logged.
    static engine::DateTime ToTimeOrMin(int64_t stamp);
    static engine::DateTime StartOfWeek(const engine::DateTime& dateTime, engine::DayOfWeek startOfWeek);
    static engine::DateTime GetDayOfWeekDateTime(const engine::DateTime& dateTime, engine::DayOfWeek dayOfWeek);

    // The duration text of the time-text read-outs ("1d 1h 1m", "1h 0m 00s", "1m 00s", "59s").
    static std::string TimeText(double seconds);
    // "4:07" or "1:04:07" with the given separator.
    static std::string FormatH2M2S2(double seconds, const std::string& separator);
    // "1d 0h", "1h 02m 05s" or "4m 07s".
    static std::string FormatLongTime(double seconds);
    // Writes TimeText(seconds) into the text.
    static void SetTimeText(engine::Text* text, double seconds);

    // Real-time countdowns for the caller to start on one of its components: each tick writes the time
    // left, waits `interval` real seconds, and the tick after the time runs out calls onCompleted.
    static engine::Routine CountDownRealtime(engine::Text* text, double seconds, ToStringType type,
                                             std::string formatCenter, float interval,
                                             std::function<void()> onCompleted);
    static engine::Routine CountDownRealtime(engine::Text* text, double seconds, HandleOutput handleOutput,
                                             float interval, std::function<void()> onCompleted);
    // Writes into the named variable of a localised string instead.
    static engine::Routine CountDownRealtime(engine::LocalizeStringEvent* text, std::string key, double seconds,
                                             HandleOutput handleOutput, float interval,
                                             std::function<void()> onCompleted);

private:
    static engine::Routine CountDown(std::function<void(const std::string&)> write, CustomDateTimeFormat format,
                                     float interval, std::function<void()> onCompleted);
};

// A countdown's remaining seconds with the formatter that shows them.
class CustomDateTimeFormat {
public:
    CustomDateTimeFormat(double seconds, HandleOutput handleOutput);
    CustomDateTimeFormat(double seconds, ToStringType type, std::string formatCenter);

    bool IsAlive() const { return second > 0.0; }
    void Subtract(double value) { second -= value; }
    std::string ToString() const { return action(second); }

    double second;             // remaining seconds
    HandleOutput action;       // seconds to text
    std::string formatCenter;  // separator of the h2m2s2 form
};

}  // namespace core
