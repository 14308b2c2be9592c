#pragma once

namespace Kestrun::Tracking {

// The "loading_screen" events of the first loading.
class LOADING_SCREEN {
public:
    // The analytics start-up calls it once the gateway is ready, while the game has not yet started.
    static void _START();
    // The race scene has finished loading.
    static void _END();
};

}  // namespace Kestrun::Tracking
