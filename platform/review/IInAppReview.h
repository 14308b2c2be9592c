#pragma once

#include <functional>

namespace platform {

// The store's in-app review prompt: request the flow, then launch it. Callbacks run on the main thread.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual void RequestReview(std::function<void(bool success)> onDone) = 0;
    // Fails unless a request succeeded before.
    virtual void LaunchReview(std::function<void(bool success)> onDone) = 0;
};

}  // namespace platform
