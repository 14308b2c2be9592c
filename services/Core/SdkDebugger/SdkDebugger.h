#pragma once

namespace Morvik {

// The developer dashboard's way into the SDK debug canvas.
class SdkDebugger {
public:
    // Creates the canvas on first use, then shows it.
    static void Show();
};

}  // namespace Morvik
