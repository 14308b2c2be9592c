#pragma once

namespace Kestrun::Tracking {

// The "progress_gift" events of the progress-gift popup.
class PROGRESS_GIFT {
public:
    static void OPEN_POPUP();
    static void CLAIM_REWARD();
    static void CLOSE_POPUP();
};

}  // namespace Kestrun::Tracking
