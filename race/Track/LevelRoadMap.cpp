/*
 * Applies a level's lighting, sky and far clip plane to the scene and camera, and releases the
 * level instance.
 */
#include "race/Track/LevelRoadMap.h"

#include "engine/assets/Addressables.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "race/Track/LevelMapLightingSO.h"

namespace race {

LevelRoadMap* LevelRoadMap::Initialization(engine::Camera* camera) {
    m_MainCamera = camera;
    // SetUp answers true when the set leaves the sky to the level; without a lighting set, skybox
    // and no_skybox go unused.
    if (m_LevelMapLighting && m_LevelMapLighting->SetUp(camera)) {
        if (camera)
            camera->SetClearFlags(no_skybox ? engine::CameraClearFlags::SolidColor
                                            : engine::CameraClearFlags::Skybox);
        engine::RenderSettings::SetSkybox(skybox.Get());
    }
    if (camera) camera->SetFarClipPlane(m_CameraFarClipping);
    engine::RenderSettings::UpdateEnvironment();
    return this;
}

void LevelRoadMap::Release() {
    engine::Addressables::ReleaseInstance(gameObject());
}

}  // namespace race
