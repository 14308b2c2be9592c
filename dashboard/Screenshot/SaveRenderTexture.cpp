/*
 * Turns a press of Space into a PNG: Update starts SaveTexture, which has the current camera draw
 * into a texture owned here and hands that to the static overload, where it is read back, encoded
 * and written. Awake must come first, as it creates the texture; width and height are read there,
 * so later changes to them have no effect.
 */
#include "dashboard/Screenshot/SaveRenderTexture.h"

#include "dashboard/Settings/DashboardSettings.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"

namespace dashboard {

void SaveRenderTexture::Awake() {
    m_RenderTexture = std::make_unique<engine::RenderTexture>(width, height, 32);
    m_RenderTexture->Create();
}

void SaveRenderTexture::OnDestroy() {
    if (m_RenderTexture) m_RenderTexture->Release();
    m_RenderTexture.reset();
}

void SaveRenderTexture::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) SaveTexture();
}

void SaveRenderTexture::SaveTexture() {
    engine::Camera* camera = engine::Camera::current();
    if (!camera || !m_RenderTexture) return;
    // The camera's own target is put back after the extra render, so it goes on drawing where it
    // did before.
    engine::RenderTexture* previous = camera->targetTexture();
    camera->SetTargetTexture(m_RenderTexture.get());
    camera->Render();
    camera->SetTargetTexture(previous);
    SaveTexture(*m_RenderTexture, DashboardSettings::Get().screenshotPath.string());
}

std::unique_ptr<engine::Texture2D> SaveRenderTexture::toTexture2D(const engine::RenderTexture& renderTarget) {
    auto image = std::make_unique<engine::Texture2D>(renderTarget.width(), renderTarget.height());
    image->ReadPixels(renderTarget);
    return image;
}

bool SaveRenderTexture::SaveTexture(const engine::RenderTexture& renderTarget, const std::string& fileName) {
    const auto image = toTexture2D(renderTarget);
    if (engine::ImageConversion::WriteFile(fileName, engine::ImageConversion::EncodeToPNG(*image))) return true;
    engine::Debug::LogError("Dashboard: the screenshot could not be written to " + fileName);
    return false;
}

}  // namespace dashboard
