/*
 * Stores the camera found on its own object at Awake in resettable state, from where canvases
 * fetch it; a later Awake replaces the earlier one.
 */
#include "flow/Runtime/Components/FlowUICamera.h"

#include "engine/core/ResettableState.h"

namespace Travion {
namespace {

struct UiCameraState {
    engine::Ref<engine::Camera> camera;  // the flow UI camera, if any
};

engine::Ref<engine::Camera>& Instance() {
    return engine::ResettableState<UiCameraState>().camera;
}

}  // namespace

engine::Camera* FlowUICamera::instance() {
    return Instance().Get();
}

void FlowUICamera::Awake() {
    Instance() = GetComponent<engine::Camera>();
}

}  // namespace Travion
