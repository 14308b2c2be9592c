/*
 * Turns the JSON files under the content path into assets that the race looks up by name or key.
 * Register is the entry: it synthesises the music cues, then builds the mode registry, whose rows
 * find those cues by name, and last adds the music control, the background sprites and the three
 * logic templates. The asset database is the state these steps share, so the cues have to exist
 * before the registry is read. An entry that lacks a needed value is skipped and the rest still
 * load.
 */
#include "app/race/GameModeAssets.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/GameMixer.h"
#include "app/race/NitroLogicTemplate.h"
#include "app/race/NormalLogicTemplate.h"
#include "app/race/StreetLogicTemplate.h"
#include "core/AudioSystem/AudioConfigurationSO.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "engine/assets/Addressables.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetDatabase.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Sprite.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/GamePlayModeManagerSO.h"

namespace app {
namespace {

constexpr int32_t kSampleRate = 22050;
constexpr const char* kMusicConfiguration = "MusicConfig";

std::filesystem::path ContentFile(const char* folder, const char* file) {
    return platform::DataFolders::ContentPath() / folder / file;
}

// A looping melody: each note a soft sine with a short fade at both ends, so the loop has no clicks.
engine::AudioClip* Melody(const std::string& name, const std::vector<float>& notes, float noteSeconds) {
    // At 0.25 seconds a note is 5512 samples, the half of 5512.5 being cut off, and each of its
    // fades is 551.
    const auto noteSamples = static_cast<size_t>(noteSeconds * kSampleRate);
    const size_t fadeSamples = noteSamples / 10;
    std::vector<float> samples(noteSamples * notes.size());
    for (size_t n = 0; n < notes.size(); ++n) {
        for (size_t i = 0; i < noteSamples; ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // Distance to the nearer end: 0 at the first and the last sample, so neighbouring
            // notes join without a jump. A note under ten samples has no fade, which also keeps
            // the division below from meeting zero.
            const size_t edge = std::min(i, noteSamples - 1 - i);
            const float envelope =
                edge < fadeSamples ? static_cast<float>(edge) / static_cast<float>(fadeSamples) : 1.0f;
            samples[n * noteSamples + i] =
                0.25f * envelope * std::sin(2.0f * engine::Mathf::PI * notes[n] * t);
        }
    }
    engine::AudioClip* clip =
        engine::AudioClip::Create(name + "Clip", static_cast<int32_t>(samples.size()), 1, kSampleRate);
    clip->SetData(samples, 0);
    return clip;
}

// The mode music cues by name, looping, played on the music group.
void MakeMusicCues() {
    const std::optional<platform::SettingsFile> file =
        platform::SettingsFile::Load(ContentFile("music", "ModeMusic.json"), "Mode music");
    // Without the file this makes no cues; the modes still load, but MusicOf has none of these to
    // find.
    if (!file) return;
    float noteSeconds = 0.25f;
    file->Read("noteSeconds", noteSeconds);
    const platform::Json* cues = file->Array(file->Root(), "cues");
    if (!cues) return;
    for (const platform::Json& entry : *cues) {
        std::string name;
        std::vector<float> notes;
        const platform::Json* pitches = entry.is_object() ? file->Array(entry, "notes") : nullptr;
        // An entry that is not an object loops over an empty array, so its notes stay empty and
        // the check below drops it. Pitches that are not numbers are left out one by one.
        for (const platform::Json& pitch : pitches ? *pitches : platform::Json::array())
            if (pitch.is_number()) notes.push_back(pitch.get<float>());
        // The length is shared by all cues, so zero or less skips every one of them and never
        // reaches the unsigned conversion in Melody.
        if (!file->Read(entry, "name", name) || notes.empty() || noteSeconds <= 0.0f) {
            file->Skip("a cue without a name or notes");
            continue;
        }
        auto* cue = engine::AssetDatabase::Create<core::AudioCueSingleSO>(name);
        cue->m_AudioClip = Melody(name, notes, noteSeconds);
        cue->looping = true;
    }
}

core::AudioCueProperties MusicOf(const std::string& cueName) {
    core::AudioCueProperties music;
    music.m_AudioCue = engine::AssetDatabase::Find<core::AudioCueSingleSO>(cueName);
    music.m_AudioCueEventChannel =
        engine::AssetDatabase::Find<core::AudioCueEventChannelSO>(GameModeAssets::kMusicChannel);
    // Made for the first mode that needs it and found by the later ones, so the modes share one
    // channel. The configuration below works the same way.
    if (!music.m_AudioCueEventChannel)
        music.m_AudioCueEventChannel =
            engine::AssetDatabase::Create<core::AudioCueEventChannelSO>(GameModeAssets::kMusicChannel);
    music.m_AudioConfiguration = engine::AssetDatabase::Find<core::AudioConfigurationSO>(kMusicConfiguration);
    if (!music.m_AudioConfiguration) {
        music.m_AudioConfiguration =
            engine::AssetDatabase::Create<core::AudioConfigurationSO>(kMusicConfiguration);
        // Routed only when the configuration is made here; one already in the database keeps its
        // own output group.
        music.m_AudioConfiguration->SetOutputAudioMixerGroup(GameMixer::Get().FindGroup("Master/Music"));
    }
    return music;
}

race::GamePlayModeManagerSO& MakeRegistry() {
    auto registry = std::make_unique<race::GamePlayModeManagerSO>(GameModeAssets::kRegistry);
    const std::optional<platform::SettingsFile> file =
        platform::SettingsFile::Load(ContentFile("modes", "GameModes.json"), "Game modes");
    // With no file the loop below runs over an empty array, so its body can use file without a
    // check and the registry comes out empty.
    const platform::Json* modes = file ? file->Array(file->Root(), "modes") : nullptr;
    for (const platform::Json& entry : modes ? *modes : platform::Json::array()) {
        std::string modeName, logic, music;
        const std::optional<race::GamePlayMode> mode =
            entry.is_object() && file->Read(entry, "mode", modeName)
                ? race::kGamePlayModeNames.Parse(modeName)
                : std::nullopt;
        if (!mode || !file->Read(entry, "logic", logic)) {
            file->Skip("a mode without a known 'mode' or a 'logic'");
            continue;
        }
        // Added only after both checks, so a skipped entry leaves no half-filled row.
        race::GamePlayLogicData& data = registry->inGameMode.emplace_back();
        data.mode = *mode;
        data.reference = engine::AssetReference(logic);
        file->Read(entry, "isDefault", data.isDefault);
        if (file->Read(entry, "music", music)) data.backgroundMusic = MusicOf(music);
    }
    // Taken before the move: the object keeps its heap address when the database takes ownership,
    // while the local pointer becomes null.
    race::GamePlayModeManagerSO& made = *registry;
    engine::AssetDatabase::Add(std::move(registry));
    return made;
}

// Each background is a stand-in sprite of a named texture, made when its key is first loaded.
void RegisterLoadingBackgrounds() {
    const std::optional<platform::SettingsFile> file = platform::SettingsFile::Load(
        ContentFile("backgrounds", "LoadingBackgrounds.json"), "Loading backgrounds");
    const platform::Json* backgrounds = file ? file->Array(file->Root(), "backgrounds") : nullptr;
    if (!backgrounds) return;
    for (const platform::Json& entry : *backgrounds) {
        std::string key, texture;
        float width = 1080.0f, height = 1920.0f;
        if (!entry.is_object() || !file->Read(entry, "key", key) || !file->Read(entry, "texture", texture)) {
            file->Skip("a background without a 'key' or 'texture'");
            continue;
        }
        file->Read(entry, "width", width);
        file->Read(entry, "height", height);
        // Captured by value, since these locals are gone by the time the key is loaded.
        engine::Addressables::Catalog().AddDataAsset(key, [texture, width, height] {
            auto sprite = std::make_unique<engine::Sprite>(engine::Rect(0.0f, 0.0f, width, height));
            sprite->SetTextureName(texture);
            return sprite;
        });
    }
}

}  // namespace

race::GamePlayModeManagerSO& GameModeAssets::Register() {
    // The registry doubles as the mark that the steps below were done, so a second call makes no
    // duplicates.
    if (auto* registry = engine::AssetDatabase::Find<race::GamePlayModeManagerSO>(kRegistry))
        return *registry;
    // Must come before MakeRegistry, which looks each cue up once and would store null for one
    // made later.
    MakeMusicCues();
    race::GamePlayModeManagerSO& registry = MakeRegistry();
    engine::AssetDatabase::Create<race::BackgroundMusicControl>(kMusicControl)->gameMode = &registry;
    RegisterLoadingBackgrounds();
    NormalLogicTemplate::Register();
    NitroLogicTemplate::Register();
    StreetLogicTemplate::Register();
    return registry;
}

}  // namespace app
