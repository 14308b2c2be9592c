/*
 * Supplies the race scene's small shared steps: placed child objects, tinted meshes and
 * synthesised sound cues. Meshes and cues are looked up by name in AssetDatabase, so the name
 * decides what is reused.
 */
#include "app/race/SceneParts.h"

#include "app/audio/GameMixer.h"
#include "core/AudioSystem/AudioConfigurationSO.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "race/Triggers/TrackTriggerTypes.h"

namespace app::scene {

engine::GameObject* Child(engine::GameObject& parent, const char* name, engine::Vector3 localPosition) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

engine::Mesh* SharedCylinder(const std::string& name, float radius, float length) {
    // A mesh already known by this name is returned whatever radius and length are asked for, so
    // different sizes need different names.
    if (auto* known = engine::AssetDatabase::Find<engine::Mesh>(name)) return known;
    return engine::Mesh::CreateCylinder(name, radius, length);
}

engine::MeshRenderer* AddMesh(engine::GameObject& go, engine::Mesh* mesh, engine::Color tint) {
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = go.AddComponent<engine::MeshRenderer>();
    // The colour lives in this renderer's property block, so objects sharing a mesh or material
    // can be tinted differently.
    engine::MaterialPropertyBlock block;
    block.SetColor(core::GameConfig::ShaderId_Color(), tint);
    renderer->SetPropertyBlock(block);
    return renderer;
}

core::AudioCueProperties SfxCue(const std::string& name, float hertz, float seconds) {
    using engine::AssetDatabase;
    auto& cue = AssetDatabase::FindOrCreate<core::AudioCueSingleSO>(name);
    // The first call for a name fixes its tone; later calls with another pitch or length get the
    // existing clip.
    if (!cue.m_AudioClip) cue.m_AudioClip = engine::AudioClip::CreateTone(name + "Clip", hertz, seconds);
    // One configuration serves all these cues, so a change to it is heard in every effect. Setting
    // the mixer group again on each call is harmless, as it is the same group.
    auto& configuration = AssetDatabase::FindOrCreate<core::AudioConfigurationSO>("RaceSfxConfig");
    configuration.SetOutputAudioMixerGroup(GameMixer::Get().FindGroup("Master/SFX"));
    core::AudioCueProperties properties;
    properties.m_AudioCue = &cue;
    properties.m_AudioCueEventChannel =
        &AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>(race::TrackTriggerTypes::kCueChannel);
    properties.m_AudioConfiguration = &configuration;
    return properties;
}

}  // namespace app::scene
