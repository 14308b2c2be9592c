#pragma once

namespace Kestrun::Tracking {

// The "open_chest" events of the reward chest.
class OPEN_CHEST {
public:
    static void OPEN_POPUP();
    static void REWARD_CHEST(bool watchAds);
};

}  // namespace Kestrun::Tracking
