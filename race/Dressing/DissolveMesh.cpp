/*
 * Waits for a delay, switches the object's material to a dissolve shader, raises its threshold
 * frame by frame and finally destroys the object.
 */
#include "race/Dressing/DissolveMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace race {

void DissolveMesh::Start() {
    StartCoroutine(IEDissolve());
}

engine::Routine DissolveMesh::IEDissolve() {
    co_await engine::WaitForSeconds(delayBeforeStart);
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    material = renderer ? renderer->material() : nullptr;
    if (material) {
        material->SetShader(kShader);
        material->SetTexture(kDissolveTex, dissolveTexture.Get());
        material->SetColor(kDissolveColor, dissolveColor);
    }
    // The loop also runs without a material, so the object still goes after the same time. With
    // dissolveTime 2, a frame of 0.5 seconds adds 0.25.
    while (dissolveProgress < 1.0f) {
        dissolveProgress += engine::Time::deltaTime() / dissolveTime;
        if (material) material->SetFloat(kDissolveThreshold, dissolveProgress);
        co_await engine::NextFrame();
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace race
