/*
 * Answers whether a colour is owned for a body, and paints the body's renderers with it. The span
 * overload walks the renderers from last to first and hands each to the single-renderer overload,
 * which reuses one member property block for them all.
 */
#include "state/Vehicle/VehicleColorDataSO.h"

#include "core/GameUtilities/GameConfig.h"
#include "engine/render/Texture2D.h"
#include "state/Vehicle/VehicleBodyDataSO.h"

namespace state {

bool VehicleColorDataSO::IsUnlock(const VehicleBodyDataSO* body) const {
    // Comes before the general flag, so without a body even a fully owned colour answers false.
    if (!body) return false;
    if (isUnlock) return true;
    return body->currentUnlockColor.contains(this);
}

void VehicleColorDataSO::SetColor(std::span<engine::Renderer* const> meshes, engine::Texture* decal) {
    for (auto mesh = meshes.rbegin(); mesh != meshes.rend(); ++mesh) SetColor(*mesh, decal);
}

void VehicleColorDataSO::SetColor(engine::Renderer* renderer, engine::Texture* decal) {
    if (!renderer) return;
    // The colour's own decal wins over the one passed in; plain white stands in when both are
    // missing.
    engine::Texture* texture = colorSetting.decal.Get();
    if (!texture) texture = decal ? decal : engine::Texture2D::whiteTexture();
    using core::GameConfig;
    // Read first so that properties not set below survive the write back.
    renderer->GetPropertyBlock(m_PropertyBlock);
    m_PropertyBlock.SetColor(GameConfig::ShaderId_Color(), colorSetting.color);
    m_PropertyBlock.SetColor(GameConfig::ShaderId_RimColor(), colorSetting.rimColor);
    m_PropertyBlock.SetFloat(GameConfig::ShaderId_Glossiness(), colorSetting.smoothness);
    m_PropertyBlock.SetFloat(GameConfig::ShaderId_RimPower(), colorSetting.rimPower);
    m_PropertyBlock.SetTexture(GameConfig::ShaderId_MainTexture(), texture);
    renderer->SetPropertyBlock(m_PropertyBlock);
}

}  // namespace state
