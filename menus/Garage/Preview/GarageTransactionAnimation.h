#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace state {
class VehicleBodyDataSO;
class VehicleColorDataSO;
class VehicleLedDataSO;
class VehicleWheelDataSO;
}  // namespace state

namespace menus {

class VehiclePreview;

// The garage's short cinematics: the door that opens on a newly obtained body, wheel, LED kit or colour,
// the body level-up, and the purchase animations inside the garage. The flow stays locked and loading
// overlay 0 shields input from the opening to CloseAnimation; the completion runs once. One tap fades
// the tap-to-skip text in, the next one skips.
class GarageTransactionAnimation : public engine::Component {
public:
    using Completion = std::function<void()>;

    static constexpr const char* kClipNewBody = "NewBody";
    static constexpr const char* kClipWheel = "Car_upWheel";
    static constexpr const char* kClipLed = "Car_upLed";
    static constexpr const char* kClipUpgrade = "Upgrade";

    GarageTransactionAnimation();

    // Door reveals of a newly obtained item; without isRefocus the garage closes at the end.
    void OpenAnimation(state::VehicleBodyDataSO* body, bool isRefocus, Completion completion, float delay);
    void OpenAnimation(state::VehicleWheelDataSO* wheel, bool isRefocus, Completion completion, float delay);
    void OpenAnimation(state::VehicleColorDataSO* color, bool isRefocus, Completion completion, float delay);
    void OpenAnimation(state::VehicleLedDataSO* led, bool isRefocus, Completion completion, float delay);
    // The body level-up.
    void PlayUpgradeAnimation(Completion completion);
    // Purchase animations inside the garage (the door is already open).
    void BuyWheel(state::VehicleWheelDataSO* wheel);
    void BuyLed(state::VehicleLedDataSO* led);
    void BuyColor(state::VehicleColorDataSO* color);
    // The end of any cinematic: the clips' end event and the colour blend's tween call it.
    void CloseAnimation();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::RectTransform> m_Door;          // the garage door image
    engine::Ref<engine::Canvas> rootCanvas;             // the garage UI
    engine::Ref<VehiclePreview> m_GaragePreview;        // camera reset, rotation stopped and resumed
    engine::Ref<VehiclePreview> m_VehiclePreview;       // whose model the cinematic changes
    engine::Ref<engine::Animation> m_GarageAnimation;   // "NewBody", "Car_upWheel", "Car_upLed", "Upgrade"
    engine::Ref<engine::Camera> m_TextureCamera;        // renders the preview into the garage's texture
    engine::Ref<engine::GameObject> m_AnimationCamera;  // the cinematic camera
    engine::Ref<engine::RectMask2D> m_Rect;             // wipes the garage view back in
    engine::Ref<engine::Text> m_TapToSkip;
    engine::Ref<engine::GameObject> m_SkipAnimation;   // shown during the in-garage purchases
    engine::Ref<engine::GameObject> m_OfferCarEffect;  // the offer effect

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Steps shared by the door cinematics; a clip name of none is the colour blend.
    void BeginDoor(std::optional<std::string> clip, float delay);
    void BeginInGarage(std::optional<std::string> clip);
    void RestoreClipSpeed();
    // Lock, transparent tap text, input shield.
    void LockAndShield();
    // Remembers a clip and its normalised speed, then plays it at that speed (0 holds its first frame).
    void StartClip(const std::string& clip, float normalizedSpeed);
    engine::AnimationState* CurrentClip() const;
    void SetClipNormalizedSpeed(float normalizedSpeed);
    // The door slides up out of view.
    engine::Tween OpenDoor();
    void CommonFinish();
    void BackToUICamera();
    void RunCompletion();

    Completion m_OnCompleted;                               // run once at the end
    std::optional<std::string> m_CurrentAnimationClipName;  // none for the colour blend
    bool m_FadeText = false;                                // the first tap has faded the skip text in
    bool m_CanSkip = false;                                 // the next tap skips
    float m_TempSpeedAnimation = 1.0f;                      // the clip's normalised speed before playing
    bool m_CloseGarageOnCompleted = false;
    int32_t m_InstanceID = 0;                     // id of the cinematic's tweens
    bool m_IsPlayUnlockCash = false;              // an in-garage purchase animation plays
    bool m_ActiveOfferEffectOnCompleted = false;  // show the offer effect again at the end
};

}  // namespace menus
