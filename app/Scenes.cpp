/*
 * Builds the start-up, loading and race scenes in code and registers each builder under a scene
 * name, so that loading the scene runs it. The start-up scene holds a loader that refers to the
 * manager scene and the text settings by key; AddManagerSceneObjects supplies the manager scene's
 * game manager, notifications, advertising, audio and toasts. Components are wired largely through
 * shared assets, which come from MakeGameStateAssets or the asset database. RegisterScenes has to
 * run before any of these scenes is loaded.
 */
#include "app/Scenes.h"

#include <memory>
#include <string>

#include "ads/AdmobMaxFighter/MorvikAd_AdmobMaxFighter.h"
#include "ads/InAppAdvertising/IAAController.h"
#include "app/audio/GameMixer.h"
#include "app/flow/FlowAssets.h"
#include "app/menus/ToastCanvas.h"
#include "app/race/GamePlayViewTemplate.h"
#include "app/race/RaceSceneContents.h"
#include "app/services/SdkSettingsFiles.h"
#include "app/state/GameStateAssets.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioManager.h"
#include "core/AudioSystem/SoundEmitter.h"
#include "core/AudioSystem/SoundEmitterFactorySO.h"
#include "core/AudioSystem/SoundEmitterPoolSO.h"
#include "core/EventChannels/Channels.h"
#include "core/Localization/FontAsset.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/ResettableState.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/text/Font.h"
#include "engine/text/TextGlobalSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "services/Modules/Adjust/MorvikAdjust.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/Loading/GameLocalSyncDataLoading.h"
#include "state/Loading/InitializationLoader.h"
#include "state/Loading/LoadingHandleManager.h"
#include "state/Manager/GameManager.h"
#include "state/Notifications/NotificationManager.h"
#include "state/PlayerData/PlayerDataSO.h"
#include "state/RemoteConfig/FirebaseManager.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/Session/SessionCounter.h"

namespace app {
namespace {

using engine::GameObject;

// Reports that the first scene came up.
class StartupProbe final : public engine::Component {
public:
    void Start() override { engine::Debug::Log("Game started"); }
};

void BuildFirstScene(engine::Scene) {
    GameObject* startup = GameObject::Create("Startup");
    startup->AddComponent<StartupProbe>();
    auto* loader = startup->AddComponent<state::InitializationLoader>();
    // These are keys, not objects, so neither the manager scene nor the text settings need to be
    // loaded when this scene is built.
    loader->m_ManagerPath = engine::AssetReference(flow::kManagerScene);
    loader->m_TextSettingPath = engine::AssetReference(kTextSettingsKey);
    // Starts without its game information; AddManagerSceneObjects finds this counter and sets it.
    GameObject::Create("SessionCounter")->AddComponent<state::SessionCounter>();
}

// The default font faces named in content/text/TextSettings.json; none when the file names none.
std::shared_ptr<engine::Font> ReadDefaultFont() {
    const auto file = platform::SettingsFile::Load(
        platform::DataFolders::ContentPath() / "text" / "TextSettings.json", "Text settings");
    std::string regular;
    std::string bold;
    // Without the file or its "defaultFont" entry there is no font, and the assets built from it
    // hold null. The bold face is optional: if its name stays empty, Load gets an empty path for
    // it.
    if (!file || !file->Read("defaultFont", regular)) return nullptr;
    file->Read("defaultFontBold", bold);
    return engine::Font::Load(engine::Font::FindFontFile(regular),
                              bold.empty() ? std::string() : engine::Font::FindFontFile(bold));
}

// The default faces, read once while either asset holds them.
struct DefaultFontCache {
    // A weak reference, so the cache does not keep the font alive: once its last holder is gone,
    // the next request reads the files again.
    std::weak_ptr<engine::Font> font;
};
// Serves both the text settings and the locale font: whichever asks first has the files read, and
// the other gets the same object while the first still holds it. A failed read leaves nothing in
// the cache, so the next call tries again.
std::shared_ptr<engine::Font> DefaultFont() {
    std::weak_ptr<engine::Font>& cached = engine::ResettableState<DefaultFontCache>().font;
    if (std::shared_ptr<engine::Font> font = cached.lock()) return font;
    std::shared_ptr<engine::Font> font = ReadDefaultFont();
    cached = font;
    return font;
}

// The text settings asset.
std::unique_ptr<engine::DataAsset> ReadTextSettings() {
    auto settings = std::make_unique<engine::TextGlobalSettings>();
    settings->defaultFont = DefaultFont();
    return settings;
}

// The font the localised asset tables name for every locale: the default faces.
std::unique_ptr<engine::DataAsset> ReadLocaleFont() {
    auto font = std::make_unique<core::FontAsset>(kLocaleFontKey);
    font->font = DefaultFont();
    return font;
}

// The assets are found or created by name, so whoever asks for "SFXAudioCueChannel" gets the
// channel this manager is given, whichever side comes first. The names are the only link between
// the two sides, so a name changed here has to change wherever else it is used.
void AddAudioManager() {
    auto& factory = engine::AssetDatabase::FindOrCreate<core::SoundEmitterFactorySO>("SoundEmitterFactory");
    // The source is added before the emitter, so it is already on the object when SoundEmitter
    // arrives.
    factory.m_SoundEmitterPrefab = engine::Prefab{"SoundEmitter", [](GameObject& go) {
                                                      go.AddComponent<engine::AudioSource>();
                                                      go.AddComponent<core::SoundEmitter>();
                                                  }};
    auto& pool = engine::AssetDatabase::FindOrCreate<core::SoundEmitterPoolSO>("SoundEmitterPool");
    // The pool has its factory before the manager gets the pool, so it is able to make emitters
    // from the start.
    pool.SetFactory(&factory);
    auto* audio = GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
    audio->m_Pool = &pool;
    audio->m_SFXEventChannel =
        &engine::AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>("SFXAudioCueChannel");
    audio->m_MusicEventChannel =
        &engine::AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>("MusicAudioCueChannel");
    audio->m_SFXVolumeEventChannel =
        &engine::AssetDatabase::FindOrCreate<core::FloatEventChannelSO>("SFXVolumeChannel");
    audio->m_MusicVolumeEventChannel =
        &engine::AssetDatabase::FindOrCreate<core::FloatEventChannelSO>("MusicVolumeChannel");
    audio->m_MasterVolumeEventChannel =
        &engine::AssetDatabase::FindOrCreate<core::FloatEventChannelSO>("MasterVolumeChannel");
    audio->m_AudioMixer = &GameMixer::Get();
}

// The ad policy with its ad-break shield, its one ad service and the attribution client.
void AddAdvertising(const GameStateAssets& assets) {
    // Looked up by type, so it relies on the assets that AddManagerSceneObjects makes before
    // calling this. The one asset fills two roles below: the remove-ads state and the ad
    // configuration.
    auto* gameInfo = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
    GameObject* policyObject = GameObject::Create("IAAController");
    GameObject* shield = GameObject::Create("LoadingAdsShield", policyObject->transform());
    // The shield is a child of the policy object and goes away with it. Sorting order 200 draws it
    // over canvases with a lower order, and the black image at 0.6 alpha dims what lies beneath.
    shield->AddComponent<engine::Canvas>()->SetSortingOrder(200);
    shield->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.6f));
    // Hidden from the outset; the policy gets the reference below so that it can switch the shield
    // on.
    shield->SetActive(false);
    auto* policy = policyObject->AddComponent<Kestrun::IAAController>();
    policy->removeAdSO = gameInfo;
    policy->adConfigSO = gameInfo;
    policy->remoteSO = assets.remote;
    policy->loadingAdsShield = shield;
    GameObject::Create("MorvikAd_AdmobMaxFighter")
        ->AddComponent<Morvik::Advertisement::AdmobMaxFighter::MorvikAd_AdmobMaxFighter>();
    GameObject::Create("MorvikAdjust")->AddComponent<Morvik::MorvikAdjust>();
}

}  // namespace

// The state assets are made first because the economic channel and the game information are then
// looked up with FindFirst, which can only return what exists. The session counter belongs to the
// start-up scene; if none is found, that step is skipped.
void AddManagerSceneObjects() {
    const GameStateAssets assets = MakeGameStateAssets();
    auto* manager = GameObject::Create("GameManager")->AddComponent<state::GameManager>();
    manager->playerData = assets.player;
    manager->gameRemote = assets.remote;
    manager->featureData = assets.feature;
    manager->economicEventChannel = engine::AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    // The first scene's session counter waits for the game information made here.
    if (auto* counter = GameObject::FindObjectOfType<state::SessionCounter>())
        counter->m_GameInfoData = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
    GameObject::Create("NotificationManager")->AddComponent<state::NotificationManager>();
    AddAdvertising(assets);
    AddAudioManager();
    menus::ToastCanvas::Create();
}

namespace {

void BuildLoadingScene(engine::Scene) {
    const GameStateAssets assets = MakeGameStateAssets();
    GameObject* root = GameObject::Create("LoadingHandleManager");
    // This step is a child of the handler's object and is destroyed with it, whereas the backend
    // step below is a root object of its own.
    auto* saved = GameObject::Create("GameLocalSyncDataLoading", root->transform())
                      ->AddComponent<state::GameLocalSyncDataLoading>();
    saved->m_PlayerData = assets.player;
    saved->m_GameRemoteData = assets.remote;
    saved->m_LevelCollection = assets.levels;
    saved->featureData = assets.feature;
    // The backend step removes its own object once it is done.
    auto* backend = GameObject::Create("FirebaseManager")->AddComponent<state::FirebaseManager>();
    backend->timeout = 3;
    // The backend step may override the same remote data asset that the saved-data step holds, so
    // both work on one object.
    backend->m_DataOverriders = {engine::Ref<state::DataCanBeOverrider>(assets.remote)};
    // Added once both steps exist, because its list refers to them: saved data first, then the
    // backend.
    auto* handler = root->AddComponent<state::LoadingHandleManager>();
    handler->importantData = {engine::Ref<state::GameDataAbstract>(saved),
                              engine::Ref<state::GameDataAbstract>(backend)};
}

void BuildRaceScene(engine::Scene) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::AudioListener>();
    // The race contents take the camera by reference, so the camera object has to be complete
    // before this call.
    RaceSceneContents::Add(*camera->GetComponent<engine::Camera>());
}

}  // namespace

void RegisterScenes() {
    // Registering only stores the builders; no object is made until a scene is loaded.
    engine::SceneManager::RegisterScene(FirstSceneName(), BuildFirstScene);
    engine::SceneManager::RegisterScene(kLoadingScene, BuildLoadingScene);
    engine::SceneManager::RegisterScene(kRaceScene, BuildRaceScene);
    auto& catalog = engine::Addressables::Catalog();
    // The flow asks for scenes by these keys, and the catalogue turns a key into a scene name. The
    // name must also be registered with the scene manager, as above, for the key to lead to a
    // builder.
    catalog.AddScene("Flow/LoadingElement", kLoadingScene);
    catalog.AddScene("Flow/GamePlayElement", kRaceScene);
    GamePlayViewTemplate::Register();
    // The same key is given to the loader in BuildFirstScene, so the reference there resolves to
    // this reader.
    catalog.AddDataAsset(kTextSettingsKey, ReadTextSettings);
    engine::Resources::RegisterLoader(kLocaleFontKey, ReadLocaleFont);
    services::RegisterSdkSettingsLoaders();
}

// Used to register the start-up scene here and to load it in Boot, so both sides follow a change
// of this name.
const char* FirstSceneName() {
    return "Startup";
}

}  // namespace app
