#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Kestrun::Tracking {

// The player's vehicle selection as the race events read it. The game state's selection object
// implements it and hands itself to GAME_PLAY and NITRO_BOOST each time it is enabled.
class IPlayerVehicleText {
public:
    virtual ~IPlayerVehicleText() = default;
    // The catalogue id of the current race car body; empty until the selection is initialised.
    virtual std::string ToString() const = 0;
};

// The selection's text; empty without a selection or once it is destroyed.
inline std::string CarIdOf(const engine::Ref<IPlayerVehicleText>& vehicle) {
    return vehicle ? vehicle->ToString() : std::string();
}

}  // namespace Kestrun::Tracking
