#pragma once

#include "core/EventChannels/Channels.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "race/Player/PlayerCarController.h"

namespace race {

// The key part of the race HUD: flashes the key graphic where a key was collected, and shows the key
// hint over a frozen race.
class UICollectKey : public engine::Component {
public:
    static constexpr float kGraphicLift = 150.0f;  // the graphic stands this far above the key's point

    void OnEnable() override;
    void OnDisable() override;

    // Places the key graphic at the viewport point p of this part's rectangle, lifted, and shows it.
    void CollectKey(engine::Vector3 p);
    // Freezes the race and loads the hint overlay, which circles the viewport point v. When the overlay
    // cannot be loaded the race resumes at once.
    void ShowSlowMotion(engine::Vector2 v);
    // The end of the key graphic's animation: hides it.
    void AnimationCompleted();

    // ------------------------------------------------------------------ set in the HUD
    engine::Ref<PlayerCarController> m_PlayerCar;                // the HUD's player car, set per race
    core::Vector3EventChannelSO* m_CollectKeyChannel = nullptr;  // a key was collected
    core::Vector2EventChannelSO* m_SlowMotionChannel = nullptr;  // show the key hint
    engine::Ref<engine::RectTransform> m_GraphicRect;            // the key graphic
    engine::AssetReference m_UICollectKeySlowMotion;             // the hint overlay's template

private:
    // This part's rectangle size.
    engine::Vector2 Size() const;
};

}  // namespace race
