#include "flow/Runtime/Components/FlowUICamera.h"

#include "engine/core/Engine.h"

namespace Travion {
namespace {

engine::Ref<engine::Camera>& Instance() {
    static engine::Ref<engine::Camera> camera;
    static const bool hooked = (engine::Engine::AddResetHook([] { camera = nullptr; }), true);
    (void)hooked;
    return camera;
}

}  // namespace

engine::Camera* FlowUICamera::instance() {
    return Instance().Get();
}

void FlowUICamera::Awake() {
    Instance() = GetComponent<engine::Camera>();
}

}  // namespace Travion
