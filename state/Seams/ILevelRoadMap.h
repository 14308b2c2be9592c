#pragma once

namespace engine {
class Camera;
}

namespace state {

// The root of an instantiated level, as the level collection sees it: the race fills it in.
class ILevelRoadMap {
public:
    virtual ~ILevelRoadMap();
    // Takes the camera, applies the level's lighting and camera settings; answers the root.
    virtual ILevelRoadMap* Initialization(engine::Camera* camera) = 0;
};

}  // namespace state
