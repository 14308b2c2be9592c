#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace state {
class VehicleColorDataSO;
}

namespace race {

class VehicleBodyControl;

// Assembles a race car from catalogue parts: the body of a body level, the wheels, the paint and the LED kit.
class VehicleConstructor : public engine::Component {
public:
    void Construct(int32_t level, bool isPlayer);
    void ConstructBody(int32_t level, bool isPlayer);
    void ConstructWheel(int32_t level);
    void ConstructColor();
    void ConstructLed();

    engine::Ref<VehicleBodyControl> vehicleBodyControl;  // the car to build
    engine::Prefab bodyTemplate;                         // template of the chosen body
    engine::Ref<engine::Mesh> meshWheel;                 // the chosen wheel mesh
    state::VehicleColorDataSO* color = nullptr;          // the chosen colour
    engine::Prefab ledTemplate;                          // the chosen LED kit
    engine::Vector3 ledScale = engine::Vector3::one();   // the kit's in-race scale
};

}  // namespace race
