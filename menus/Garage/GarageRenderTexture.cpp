/*
 * Renders a camera into a texture sized from a container and shows it in the raw image beside this
 * component. The texture is made on the first enable that finds a container with a size, then kept
 * until destruction. With m_ReleaseOnDisable set, disabling frees its storage and the next enable
 * creates it again on the same object, so the camera and image keep their links.
 */
#include "menus/Garage/GarageRenderTexture.h"

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"

namespace menus {

void GarageRenderTexture::OnEnable() {
    if (engine::RenderTexture* texture = m_Texture.Get()) {
        if (m_ReleaseOnDisable) texture->Create();
        return;
    }
    if (m_Container) CreateTexture();
}

void GarageRenderTexture::CreateTexture() {
    const engine::Rect area = m_Container->rect();
    const float w = area.width;
    const float h = area.height;
    // A container without a size leaves m_Texture empty, so the next OnEnable tries again.
    if (w <= 0.0f || h <= 0.0f) return;
    if (auto* fitter = GetComponent<engine::AspectRatioFitter>()) {
        fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::EnvelopeParent);
        fitter->SetAspectRatio(w / h);
    }
    // The casts drop fractions: an 800 by 600 container at quality 0.5 gives 400 by 300 pixels.
    auto* texture = engine::AssetDatabase::Create<engine::RenderTexture>(
        gameObject()->name() + "Texture", static_cast<int32_t>(w * m_ImageQuality),
        static_cast<int32_t>(h * m_ImageQuality), kDepthBits);
    texture->SetNeverUnload(false);
    texture->Create();
    m_Texture = texture;
    if (engine::Camera* camera = m_RenderCamera.Get()) camera->SetTargetTexture(texture);
    if (auto* image = GetComponent<engine::RawImage>()) image->SetTexture(texture);
}

void GarageRenderTexture::OnDisable() {
    if (engine::RenderTexture* texture = m_Texture.Get(); texture && m_ReleaseOnDisable) texture->Release();
}

void GarageRenderTexture::OnDestroy() {
    engine::RenderTexture* texture = m_Texture.Get();
    if (!texture) return;
    // With the flag set, OnDisable is where the release happens.
    if (!m_ReleaseOnDisable) texture->Release();
    // Detached before the unload so that the camera does not keep a target that is gone.
    if (engine::Camera* camera = m_RenderCamera.Get()) camera->SetTargetTexture(nullptr);
    engine::AssetDatabase::Unload(texture);
}

}  // namespace menus
