/*
 * Sends every line through Write, which compares the current level with the line's threshold, then
 * adds the tag and passes the text to the engine log. The level is worked out per line, so a
 * changed setting takes effect at the next call.
 */
#include "services/Core/Utility/Debugger/Debugger.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "services/Core/MorvikSetting.h"

namespace Morvik {
namespace {

std::string Line(std::string_view message, Debugger::Tag tag) {
    if (!tag) return std::string(message);
    std::string line;
    // The 3 covers the two brackets and the space: tag "Ads" and message "Ready" need 3 + 5 + 3 =
    // 11 characters.
    line.reserve(tag->size() + message.size() + 3);
    line += '[';
    line += *tag;
    line += "] ";
    line += message;
    return line;
}

void Write(ELogLevel threshold, engine::LogType channel, std::string_view message, Debugger::Tag tag) {
    // At level Warning (1) an Info line (2) is dropped, while an Error line (0) passes. The test
    // comes first so that dropped lines build no string.
    if (Debugger::LogLevel() < threshold) return;
    engine::Debug::Write(channel, Line(message, tag));
}

}  // namespace

ELogLevel Debugger::LogLevel() {
    if (!engine::Application::isPlaying()) return ELogLevel::Silly;
    if (ScriptableSetting<MorvikSetting>::IsExist()) {
        // An asset that exists but yields no instance falls through to Info.
        if (const MorvikSetting* setting = ScriptableSetting<MorvikSetting>::Instance())
            return setting->LogLevel();
    }
    return ELogLevel::Info;
}

void Debugger::LogError(std::string_view message, Tag tag) {
    Write(ELogLevel::Error, engine::LogType::Error, message, tag);
}
void Debugger::LogWarning(std::string_view message, Tag tag) {
    Write(ELogLevel::Warning, engine::LogType::Warning, message, tag);
}
void Debugger::LogInfo(std::string_view message, Tag tag) {
    Write(ELogLevel::Info, engine::LogType::Log, message, tag);
}
void Debugger::LogSilly(std::string_view message, Tag tag) {
    Write(ELogLevel::Silly, engine::LogType::Log, message, tag);
}

}  // namespace Morvik
