#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace race {

class Occluder;

// Hands the main camera's local position to the level's occluders every frame.
class OccluderManager : public engine::Component {
public:
    void Start() override;
    void Update() override;

    std::vector<engine::Ref<Occluder>> occuluders;   // the level's occluders
    engine::Ref<engine::Transform> cameraTransform;  // the main camera's, taken before the first frame
};

}  // namespace race
