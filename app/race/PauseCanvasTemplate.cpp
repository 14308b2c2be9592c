/*
 * Registers a prefab that puts a screen-wide dark image under a canvas group and wires the pause
 * controller to a time scale event channel. Registering only stores the recipe; the hierarchy is
 * made, and the channel found or created, when the prefab is built.
 */
#include "app/race/PauseCanvasTemplate.h"

#include "core/EventChannels/Channels.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "race/Pause/PauseCanvasController.h"

namespace app {
namespace {

// Black at 0.45, scaled by the canvas group's alpha: a group alpha of 0.5 gives 0.225 on screen.
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.45f};

// Creates the channel when the name is not found, so that a later lookup of the name can share
// this one.
core::FloatEventChannelSO* TimeScaleChannel() {
    if (auto* channel =
            engine::AssetDatabase::Find<core::FloatEventChannelSO>(PauseCanvasTemplate::kTimeScaleChannel))
        return channel;
    return engine::AssetDatabase::Create<core::FloatEventChannelSO>(PauseCanvasTemplate::kTimeScaleChannel);
}

}  // namespace

void PauseCanvasTemplate::Register() {
    engine::Addressables::Catalog().AddTemplate(kKey, Build());
}

engine::Prefab PauseCanvasTemplate::Build() {
    return engine::Prefab{
        kKey, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            auto* scaler = root.AddComponent<engine::CanvasScaler>();
            scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler->SetReferenceResolution({1080.0f, 1920.0f});
            auto* group = root.AddComponent<engine::CanvasGroup>();
            group->SetAlpha(0.0f);
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
            engine::GameObject* dim = engine::GameObject::Create("Dim", root.transform());
            auto* rect = dim->AddComponent<engine::RectTransform>();
            // Corner anchors with a zero size delta make the image match its parent at any
            // resolution.
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            auto* image = dim->AddComponent<engine::Image>();
            image->SetColor(kDim);
            image->SetRaycastTarget(false);
            root.AddComponent<race::PauseCanvasController>()->_timeScaleChange_Channel = TimeScaleChannel();
            // The root starts inactive as well as transparent, so both must change before the dim
            // shows.
            root.SetActive(false);
        }};
}

}  // namespace app
