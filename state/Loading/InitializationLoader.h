#pragma once

#include <string_view>

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"

namespace state {

// The first scene's start-up chain: keyed-asset initialisation, then the text settings, the developer
// dashboard and the manager scene, then the loading screen, which unloads the first scene once it exists.
// Localisation and tweens start beside it. A failing step stops the chain, logged with its name.
class InitializationLoader : public engine::Component {
public:
    static constexpr const char* kLoadFail = "Load Fail";
    static constexpr const char* kLocalizationInitError = "Localization Init Error";

    void Start() override { OnObjectStarted(); }

    // ------------------------------------------------------------------ set in the scene
    engine::AssetReference m_ManagerPath;      // the manager scene
    engine::AssetReference m_TextSettingPath;  // the text renderer's settings

private:
    void OnObjectStarted();
    static void InitializeLocalization();
    // A: keyed assets are ready.
    void OnAssetsInitialized(const engine::AsyncOperationHandle<void>& done);
    // B: the text settings loaded.
    void OnTextSettingsLoaded(const engine::AsyncOperationHandle<engine::DataAsset*>& done);
    // C: the dashboard and the manager scene.
    void LoadManagerScene();
    // D: the manager scene loaded; the loading screen opens.
    static void OnManagerSceneLoaded(const engine::AsyncOperationHandle<engine::SceneInstance>& done);
    // Logs the step that failed, releases its operation and so ends the chain.
    static void StopAt(std::string_view step, const engine::AsyncOperationHandleBase& failed);
};

}  // namespace state
