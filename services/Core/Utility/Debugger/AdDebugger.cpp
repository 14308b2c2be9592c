/*
 * Passes each line to Debugger with the ads tag, so the SDK's level applies here too. Log maps to
 * the Info level, and "Ready" comes out as "[Ads] Ready".
 */
#include "services/Core/Utility/Debugger/AdDebugger.h"

#include "services/Core/Utility/Debugger/Debugger.h"

namespace Morvik {

void AdDebugger::Log(std::string_view message) {
    Debugger::LogInfo(message, DEBUG_TAG);
}
void AdDebugger::LogWarning(std::string_view message) {
    Debugger::LogWarning(message, DEBUG_TAG);
}
void AdDebugger::LogError(std::string_view message) {
    Debugger::LogError(message, DEBUG_TAG);
}
void AdDebugger::LogSilly(std::string_view message) {
    Debugger::LogSilly(message, DEBUG_TAG);
}

}  // namespace Morvik
