#pragma once

#include "engine/core/Prefab.h"

namespace state {
struct VehicleCatalogue;
}

namespace race {
class WheelSuspension;
}

namespace app {

// The car templates the race builds from: the race car, a body template under each body level key of the
// catalogue's bodies, an LED template under each kit's key, a wheel mesh under each wheel's name, and the
// engine sound data with its synthesised clips.
class VehicleTemplates {
public:
    static constexpr const char* kRaceCar = "RaceCar";                  // key of the race-car template
    static constexpr const char* kEngineSound = "EngineSoundData";      // name of the engine sound asset
    static constexpr const char* kCrashChannel = "SFXAudioCueChannel";  // channel of the crash cue
    static constexpr float kWheelRadius = 0.34f;                        // of every car's wheels

    // Registers every template and asset for the catalogue's entries.
    static void Register(const state::VehicleCatalogue& catalogue);
    // The race car: rigid body, drive, four wheels, constructor and collision effects.
    static engine::Prefab RaceCar();
    // Wheel `index` of a car at its anchor: collider with the cars' suspension and grip, and the model.
    static race::WheelSuspension* Wheel(engine::GameObject& car, int index, engine::Vector3 anchor);
    // A body of a catalogue index (its proportions and colours vary with it).
    static engine::Prefab Body(int index);
    // An LED kit of a catalogue index.
    static engine::Prefab Led(int index);
};

}  // namespace app
