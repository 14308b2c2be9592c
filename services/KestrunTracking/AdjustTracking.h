#pragma once

#include <cstdint>

namespace Kestrun::Tracking {

// Progress milestones sent to the attribution client: certain levels and session counts each have
// an event token. Only the region gate stops them; they do not wait for the analytics backend.
class AdjustTracking {
public:
    static void TrackingLevel(int32_t level);
    static void TrackingSession(int32_t session);
};

}  // namespace Kestrun::Tracking
