/*
 * Answers both steps by posting to the main thread; the flag set by a request is not cleared, so
 * one request covers later launches.
 */
#include "platform/review/LocalInAppReview.h"

#include "engine/core/MainThread.h"
#include "engine/log/Debug.h"

namespace platform {

void LocalInAppReview::RequestReview(std::function<void(bool success)> onDone) {
    m_Requested = true;
    engine::MainThread::Post([onDone = std::move(onDone)] { onDone(true); });
}

void LocalInAppReview::LaunchReview(std::function<void(bool success)> onDone) {
    // Taken now, so the posted answer reflects this moment.
    const bool ok = m_Requested;
    if (ok) engine::Debug::Log("In-app review shown");
    engine::MainThread::Post([onDone = std::move(onDone), ok] { onDone(ok); });
}

}  // namespace platform
