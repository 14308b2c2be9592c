#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

namespace menus {

// The render target of the garage's preview camera, sized to its container and shown by the raw image
// on the same object.
class GarageRenderTexture : public engine::Component {
public:
    static constexpr int32_t kDepthBits = 16;

    engine::RenderTexture* Texture() const { return m_Texture.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<engine::Camera> m_RenderCamera;
    engine::Ref<engine::RectTransform> m_Container;
    float m_ImageQuality = 1.0f;      // texture pixels per container unit
    bool m_ReleaseOnDisable = false;  // free the texture while hidden

private:
    void CreateTexture();

    engine::Ref<engine::RenderTexture> m_Texture;  // created at run time
};

}  // namespace menus
