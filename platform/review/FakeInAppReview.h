/*
 * Plays the request and launch steps from a script: a true result from Call means failure, and
 * Deliver takes the callback with its outcome.
 */
#pragma once

#include "platform/fake/FakeService.h"
#include "platform/review/IInAppReview.h"

namespace platform {

// Scriptable review prompt for tests.
class FakeInAppReview final : public IInAppReview, public FakeService {
public:
    void RequestReview(std::function<void(bool success)> onDone) override {
        const bool ok = !Call("RequestReview");
        // A later failed request does not undo an earlier success.
        m_Requested = m_Requested || ok;
        Deliver([onDone = std::move(onDone), ok] { onDone(ok); });
    }
    void LaunchReview(std::function<void(bool success)> onDone) override {
        // Call stands first so that it runs even when no request came before.
        const bool ok = !Call("LaunchReview") && m_Requested;
        Deliver([onDone = std::move(onDone), ok] { onDone(ok); });
    }

private:
    bool m_Requested = false;  // a request succeeded
};

}  // namespace platform
