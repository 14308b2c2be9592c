#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace dashboard {

// The screenshot key: Space renders the current camera at a fixed size and writes it as a PNG file
// to the screenshot path of the dashboard's settings.
class SaveRenderTexture : public engine::Component {
public:
    int32_t width = 1080;
    int32_t height = 1920;

    // Takes one picture; nothing without a current camera.
    void SaveTexture();
    // Reads the target into an image and writes it as PNG; false (logged) when it cannot be written.
    static bool SaveTexture(const engine::RenderTexture& renderTarget, const std::string& fileName);
    // A new RGBA8 image of the target's size filled from it.
    static std::unique_ptr<engine::Texture2D> toTexture2D(const engine::RenderTexture& renderTarget);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::RenderTexture> m_RenderTexture;  // width x height, 32-bit depth
};

}  // namespace dashboard
