#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "state/Seams/ILevelRoadMap.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

namespace race {

class LevelMapLightingSO;
class MapSplineManager;

// The root of a level: its track, start and finish markers, lighting and camera settings.
class LevelRoadMap : public engine::Component, public state::ILevelRoadMap {
public:
    MapSplineManager* splineManager = nullptr;         // the level's track
    engine::Transform* startPoint = nullptr;           // start marker
    engine::Transform* finishPoint = nullptr;          // finish marker
    engine::Ref<engine::Material> skybox;              // the level's sky, used when the lighting leaves it
    bool no_skybox = false;                            // clear to the camera's colour instead of a sky
    LevelMapLightingSO* m_LevelMapLighting = nullptr;  // the lighting set
    float m_CameraFarClipping = 600.0f;                // the camera's far clip plane in this level

    engine::Camera* mainCamera() const { return m_MainCamera.Get(); }

    LevelRoadMap* Initialization(engine::Camera* camera) override;
    // Releases the level instance through keyed asset loading.
    void Release();

private:
    engine::Ref<engine::Camera> m_MainCamera;  // set at initialisation
};

}  // namespace race
