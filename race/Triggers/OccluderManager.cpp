/*
 * Caches the main camera's transform in Start, then on each Update reads its local position once
 * and passes it to every occluder still alive; while no transform is held, Update does nothing.
 */
#include "race/Triggers/OccluderManager.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "race/Triggers/Occluder.h"

namespace race {

void OccluderManager::Start() {
    if (engine::Camera* camera = engine::Camera::main()) cameraTransform = camera->transform();
}

void OccluderManager::Update() {
    const engine::Transform* camera = cameraTransform.Get();
    if (!camera) return;
    const engine::Vector3 position = camera->localPosition();
    for (const engine::Ref<Occluder>& occluder : occuluders)
        if (Occluder* alive = occluder.Get()) alive->CheckActive(position);
}

}  // namespace race
