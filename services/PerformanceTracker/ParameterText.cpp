/*
 * Turns numbers into analytics text, using the standard library for integers and the platform
 * formatter for floats.
 */
#include "services/PerformanceTracker/ParameterText.h"

#include "platform/text/NumberFormat.h"

namespace Kestrun::Tracking {

std::string ParameterText::Integer(int64_t value) {
    return std::to_string(value);
}

std::string ParameterText::Decimal(float value, std::string_view format) {
    return platform::NumberFormat::Format(value, format);
}

}  // namespace Kestrun::Tracking
