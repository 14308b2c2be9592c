#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace core {

// Non-fatal crash reports. The composition root connects it to the backend's crash reporter; without a
// reporter the text goes to the error log.
class CrashReport {
public:
    using Reporter = std::function<void(std::string_view)>;
    static void SetReporter(Reporter reporter);
    static void RecordNonFatal(std::string_view text);
};

}  // namespace core
