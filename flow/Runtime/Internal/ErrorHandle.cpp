/*
 * Formats the flow's messages and hands them to the engine's debug log.
 */
#include "flow/Runtime/Internal/ErrorHandle.h"

#include <fmt/format.h>

#include "engine/log/Debug.h"

namespace Travion {

void ErrorHandle::LogError(std::string_view text) {
    engine::Debug::LogError(fmt::format("Travion: {0}", text));
}

void ErrorHandle::LogWarning(std::string_view text) {
    engine::Debug::LogWarning(fmt::format("Travion: {0}", text));
}

void ErrorHandle::LogException(const std::exception& exception, std::string_view context) {
    // The context is logged first, so the exception that follows can be matched to what was
    // running.
    engine::Debug::LogError(context);
    engine::Debug::LogException(exception);
}

}  // namespace Travion
