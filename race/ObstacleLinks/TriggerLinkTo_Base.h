#pragma once

#include "engine/core/Component.h"

namespace race {

class VehicleMovement;

// A trigger that sets off a show the first time a car drives through it, played faster when the car is
// fast. By default only the player's car sets it off.
class TriggerLinkTo_Base : public engine::Component {
public:
    static constexpr float BASE_CAR_SPEED = 48.8679f;  // the surface speed the show is paced for

    void OnTriggerEnter(engine::Collider& other) override;

    // The car that set the link off; paces the show.
    virtual void OnTriggerHit(VehicleMovement& vehicle);
    // Starts the show; the link has fired.
    virtual void OnTriggerComplete();

    bool playerOnly = true;    // computer cars do not set it off
    bool isPlayed = false;     // the link has fired
    bool isTriggered = false;  // the current contact was a car's

protected:
    // How much faster than normal the show plays for that car: never slower.
    static float SpeedScale(const VehicleMovement& vehicle);
};

}  // namespace race
