#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Camera;
class RenderTexture;

// A drawing backend's services outside the frame loop: draw one camera now, read a render target back.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void RenderCamera(const Camera& camera) = 0;
    // The target's pixels, rows from the bottom; false when it cannot be read.
    virtual bool ReadPixels(const RenderTexture& source, std::vector<Color32>& pixels) = 0;
};

}  // namespace engine
