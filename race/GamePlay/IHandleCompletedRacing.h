#pragma once

namespace race {

// Advances the end-of-race chain; every screen a step opens calls it when it closes.
class IHandleCompletedRacing {
public:
    virtual ~IHandleCompletedRacing() = default;
    virtual void HandleCompleted() = 0;
};

}  // namespace race
