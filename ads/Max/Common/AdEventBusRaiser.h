#pragma once

namespace Morvik::Advertisement::Max {

// Turns network A's callbacks of every unit into SDK bus events (loaded, impression, paid, click, and
// closed or failed to display). Constructing one hooks it to the router for the rest of the run; it
// holds no state.
class AdEventBusRaiser {
public:
    AdEventBusRaiser();
};

}  // namespace Morvik::Advertisement::Max
