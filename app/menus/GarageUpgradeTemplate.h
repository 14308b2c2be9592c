#pragma once

#include <cstdint>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace menus {
class GarageTransactionAnimation;
class UpgradeManager;
class VehiclePreview;
}  // namespace menus

namespace app::menus {

// The garage's upgrade panel, 3D preview rig and cinematic, built into the garage element's template.
class GarageUpgradeTemplate {
public:
    static constexpr int32_t kPreviewLayer = 9;  // the preview scene's layer, drawn only by its camera

    // The preview rig under a parent: orbit root, camera anchor and camera, the car root with its four
    // wheels and wheel collider, the upgrade particle, all on the preview layer. The camera renders only
    // that layer; the garage points it at its render texture.
    static ::menus::VehiclePreview* BuildPreviewRig(engine::Transform& parent);
    // A full-screen touch area under a canvas object that orbits the preview by dragging.
    static void BuildPreviewTouchArea(engine::GameObject& canvasRoot, ::menus::VehiclePreview& preview);
    // The door, tap-to-skip text, skip marker and cinematic camera with the four clips, under the garage
    // canvas's root; the mask on the canvas root wipes the view back in.
    static ::menus::GarageTransactionAnimation* BuildCinematic(engine::GameObject& canvasRoot,
                                                               ::menus::VehiclePreview& preview,
                                                               engine::Transform& rigParent);
    // The upgrade panel (rows, progress graphic, offers, free cash, tap-to-continue) under a parent rect,
    // hidden at first; the garage sets m_Handle, properties and the offers' garage manager.
    static ::menus::UpgradeManager* BuildUpgradePanel(engine::GameObject& parent,
                                                      ::menus::GarageTransactionAnimation& cinematic);
};

}  // namespace app::menus
