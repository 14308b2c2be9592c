#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace state {

// Paints the renderers of a car body's mesh containers (given in container order).
class IChangeColorVehicle {
public:
    virtual ~IChangeColorVehicle() = default;
    virtual void SetColor(std::span<engine::Renderer* const> meshes, engine::Texture* decal) = 0;
};

}  // namespace state
