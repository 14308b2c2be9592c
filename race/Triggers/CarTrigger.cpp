#include "race/Triggers/CarTrigger.h"

#include "core/GameUtilities/GameConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "race/Actors/CarActor.h"

namespace race {

CarActor* CarTrigger::Actor(const engine::Collider& other) {
    if (!other.CompareTag(core::GameConfig::CAR_TAG)) return nullptr;
    const engine::Rigidbody* body = other.attachedRigidbody();
    return body ? body->GetComponent<CarActor>() : nullptr;
}

}  // namespace race
