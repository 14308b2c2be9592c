#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace core {

// Gives its mesh one of its materials, drawn at random, each time it becomes active.
class EnableChangeMaterial final : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    std::vector<engine::Material*> materials;  // candidates, at least one
private:
    engine::Ref<engine::MeshRenderer> meshRenderer;  // found on creation
};

}  // namespace core
