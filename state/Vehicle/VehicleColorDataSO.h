#pragma once

#include <span>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperties.h"
#include "state/Vehicle/BaseVehicleDataSO.h"
#include "state/Vehicle/ColorGraphicData.h"
#include "state/Vehicle/IChangeColorVehicle.h"

namespace state {

// A body colour, owned for all cars or per body.
class VehicleColorDataSO : public BaseVehicleDataSO, public IChangeColorVehicle {
public:
    void Unlock() override { isUnlock = true; }
    // Owned for all cars, or for this body; never without a body.
    bool IsUnlock(const VehicleBodyDataSO* body) const override;
    // Paints each renderer, the last container first.
    void SetColor(std::span<engine::Renderer* const> meshes, engine::Texture* decal) override;
    // Writes colour, rim, gloss and texture into the renderer's property block: the texture is this
    // colour's own decal, else the given one, else white.
    void SetColor(engine::Renderer* renderer, engine::Texture* decal);

    std::string colorName;          // localisation key of its name
    bool isSpecial = false;         // kept out of chest rewards
    ColorGraphicData colorSetting;  // how it paints

private:
    engine::MaterialPropertyBlock m_PropertyBlock;  // reused for every renderer
};

}  // namespace state
