/*
 * Hands non-fatal error texts to a replaceable reporter, guarded by one mutex, or to the error log
 * while none is set.
 */
#include "core/GameUtilities/CrashReport.h"

#include <mutex>

#include "engine/log/Debug.h"

namespace core {
namespace {
std::mutex g_Mutex;
CrashReport::Reporter g_Reporter;
}  // namespace

void CrashReport::SetReporter(Reporter reporter) {
    std::lock_guard lock(g_Mutex);
    g_Reporter = std::move(reporter);
}

void CrashReport::RecordNonFatal(std::string_view text) {
    Reporter reporter;
    {
        std::lock_guard lock(g_Mutex);
        // Copied so the call runs unlocked: a reporter that itself calls into this class would
        // otherwise deadlock.
        reporter = g_Reporter;
    }
    if (reporter) {
        reporter(text);
    } else {
        engine::Debug::LogError(text);
    }
}

}  // namespace core
