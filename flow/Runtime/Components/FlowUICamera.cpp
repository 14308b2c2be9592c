#include "flow/Runtime/Components/FlowUICamera.h"

#include "engine/core/Engine.h"

namespace Travion {
namespace {

engine::Ref<engine::Component>& Instance() {
    static engine::Ref<engine::Component> camera;
    static const bool hooked = (engine::Engine::AddResetHook([] { camera = nullptr; }), true);
    (void)hooked;
    return camera;
}

}  // namespace

engine::Component* FlowUICamera::instance() {
    return Instance().Get();
}

void FlowUICamera::Awake() {
    Instance() = camera;
}

}  // namespace Travion
