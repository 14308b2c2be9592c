#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class Renderer;
}

namespace race {

// A sphere along the track that switches one group of renderers when the camera first comes inside and
// another when it first leaves again; after that it does nothing until the level is built anew.
class Occluder : public engine::Component {
public:
    enum class State { None = 0, Enter = 1, Exit = 2 };

    // The camera's local position, each frame; the camera is expected to share the occluder's parent frame.
    void CheckActive(engine::Vector3 cameraPosition);
    // Placement tool: moves the occluder onto the nearest point of the track's splines (without splines it
    // stays where it is).
    void Snap();

    void Awake() override;

    float radius = 0.0f;                                          // of the sphere, metres
    bool onEnterEnabled = false;                                  // what entering sets
    std::vector<engine::Ref<engine::Renderer>> onEnterRenderers;  // switched on entering
    bool onExitEnabled = false;                                   // what leaving sets
    std::vector<engine::Ref<engine::Renderer>> onExitRenderers;   // switched on leaving
    State state = State::None;                                    // how far the camera has come
    engine::Vector3 position;                                     // local position, taken when created

private:
    static void Switch(const std::vector<engine::Ref<engine::Renderer>>& renderers, bool enabled);
};

}  // namespace race
