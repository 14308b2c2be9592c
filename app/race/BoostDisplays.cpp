/*
 * Builds the race's boost visuals from box meshes, world-space labels and generated tones. The
 * nitro and shield displays become children of the car passed in, while a computer car's flame is
 * an object of its own. Each builder adds the race component, fills in its public fields and
 * returns it, leaving the showing and hiding to that component. Meshes, cues and the bar's
 * material are shared through the asset database by name.
 */
#include "app/race/BoostDisplays.h"

#include <string>

#include "app/race/SceneParts.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "race/Modules/NitroModule.h"
#include "race/Modules/ShieldModule.h"
#include "race/Triggers/TrackTriggerTypes.h"
#include "race/VehicleEffects/NitroAIEffect.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using scene::AddMesh;
using scene::Child;

constexpr Color kNitroColor{0.2f, 0.75f, 1.0f, 1.0f};
constexpr Color kShieldColor{0.4f, 0.9f, 0.6f, 0.35f};
constexpr Color kFlameColor{1.0f, 0.45f, 0.1f, 1.0f};
// Scales the label's canvas down to world size: its 160 by 60 units become 1.6 by 0.6 metres.
constexpr float kCanvasUnitsToMetres = 0.01f;
constexpr float kFontSize = 48.0f;

// size is used only when no mesh of this name is found, so two different boxes must not share a
// name.
engine::Mesh* Box(const std::string& name, Vector3 size) {
    if (auto* mesh = engine::AssetDatabase::Find<engine::Mesh>(name)) return mesh;
    return engine::Mesh::CreateBox(name, size);
}

// A world-space label of a few characters, facing back along the car.
engine::Text* AddLabel(GameObject& parent, const char* name, Vector3 localPosition) {
    GameObject* label = Child(parent, name, localPosition);
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({160.0f, 60.0f});
    label->transform()->SetLocalScale(Vector3::one() * kCanvasUnitsToMetres);
    label->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(kFontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

// A short synthesised cue on the effects channel.
void SetCue(core::AudioCueProperties& properties, const char* name, float pitch) {
    // The cue is shared by name and its tone is made once, 0.4 seconds long. A cue that already
    // has a clip keeps it, and pitch is then ignored.
    auto& cue = engine::AssetDatabase::FindOrCreate<core::AudioCueSingleSO>(name);
    if (!cue.m_AudioClip)
        cue.m_AudioClip = engine::AudioClip::CreateTone(std::string(name) + "Clip", pitch, 0.4f);
    properties.m_AudioCue = &cue;
    // Found by the same name the track triggers use, so both send their cues through one channel.
    properties.m_AudioCueEventChannel = &engine::AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>(
        race::TrackTriggerTypes::kCueChannel);
}

}  // namespace

race::NitroModule* BoostDisplays::AddNitroDisplay(GameObject& car) {
    // The bar sits 1.9 metres up and 1 metre behind the car's origin; the countdown, 0.25 higher,
    // ends up at 2.15.
    GameObject* display = Child(car, "NitroDisplay", {0.0f, 1.9f, -1.0f});
    GameObject* bar = Child(*display, "Progress", {});
    engine::MeshRenderer* fill = AddMesh(*bar, Box("nitro_bar", {1.2f, 0.08f, 0.02f}), kNitroColor);
    // One material serves every nitro display, and each call sets its fill back to 1. Two displays
    // at once would therefore show the same fill.
    auto& material = engine::AssetDatabase::FindOrCreate<engine::Material>("NitroBar");
    material.SetFloat(race::NitroModule::kFillProperty, 1.0f);
    fill->SetSharedMaterial(&material);
    auto* nitro = display->AddComponent<race::NitroModule>();
    nitro->m_Progress = fill;
    nitro->m_TxtProgress = AddLabel(*display, "Countdown", {0.0f, 0.25f, 0.0f});
    SetCue(nitro->m_AudioUseNitro, kNitroCue, 880.0f);
    return nitro;
}

race::ShieldModule* BoostDisplays::AddShieldDisplay(GameObject& car) {
    GameObject* display = Child(car, "ShieldDisplay", {0.0f, 0.6f, 0.0f});
    AddMesh(*Child(*display, "Bubble", {}), Box("shield_bubble", {2.6f, 1.8f, 5.0f}), kShieldColor);
    // The bubble is 5 metres long, so its front is 2.5 metres ahead of the centre and the burst at
    // 2.2 starts just inside it.
    GameObject* burst = Child(*display, "Impact", {0.0f, 0.2f, 2.2f});
    auto* impact = burst->AddComponent<engine::ParticleSystem>();
    // With both flags off the burst stays quiet until it is played, then runs once per hit.
    impact->main().playOnAwake = false;
    impact->main().loop = false;
    impact->main().startColor = kShieldColor;
    auto* shield = display->AddComponent<race::ShieldModule>();
    shield->m_ShieldImpactEffect = impact;
    shield->m_ShieldAmount = AddLabel(*display, "Amount", {0.0f, 1.4f, -1.0f});
    SetCue(shield->m_UsingAudio, kShieldCue, 330.0f);
    return shield;
}

// carIndex only makes the object's name unique; it does not tie the flame to a car. The mesh hangs
// 2.5 metres behind the root, so the root has to be placed at the car's origin for the flame to
// come out at the back.
race::NitroAIEffect* BoostDisplays::AddFlame(int carIndex) {
    GameObject* root = GameObject::Create("NitroFlame" + std::to_string(carIndex));
    AddMesh(*Child(*root, "Flame", {0.0f, 0.4f, -2.5f}), Box("nitro_flame", {0.5f, 0.3f, 1.0f}), kFlameColor);
    return root->AddComponent<race::NitroAIEffect>();
}

}  // namespace app
