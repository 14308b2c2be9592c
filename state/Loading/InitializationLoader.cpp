/*
 * Runs start-up as a chain of completion callbacks, where the next asynchronous load starts once
 * the one before it has succeeded. Localisation runs beside the chain, and its failure is logged
 * without holding up the scenes. The member callbacks hold a Ref to the loader and test it again
 * on completion, while the steps after the text settings are static and need no loader.
 */
#include "state/Loading/InitializationLoader.h"

#include <fmt/format.h>

#include "core/Localization/LocaleManager.h"
#include "dashboard/Unlock/BecomeDeveloperGUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Debug.h"
#include "engine/text/TextGlobalSettings.h"
#include "engine/tween/Tweens.h"
#include "flow/ElementScripts/LoadingElement.h"
#include "flow/Runtime/GameCommand.h"
#include "state/Loading/TextSettingsLoader.h"

namespace state {

using engine::AsyncOperationHandle;
using engine::AsyncOperationStatus;

void InitializationLoader::OnObjectStarted() {
    engine::Addressables::InitializeAsync().Completed(
        [self = engine::Ref<InitializationLoader>(this)](const AsyncOperationHandle<void>& done) {
            if (InitializationLoader* loader = self.Get()) loader->OnAssetsInitialized(done);
        });
    InitializeLocalization();
    engine::Tweens::Init();
}

void InitializationLoader::InitializeLocalization() {
    const auto initialization = engine::LocalizationSettings::InitializationOperation();
    // An operation that has already succeeded is used at once. One that is still running or has
    // already failed goes to the callback below, where a failure is logged.
    if (initialization.IsDone() && initialization.Status() == AsyncOperationStatus::Succeeded) {
        core::LocaleManager::Initialization();
        return;
    }
    initialization.Completed([](const AsyncOperationHandle<void>& done) {
        if (done.Status() == AsyncOperationStatus::Succeeded) {
            core::LocaleManager::Initialization();
        } else {
            engine::Debug::LogError(kLocalizationInitError);
        }
    });
}

void InitializationLoader::OnAssetsInitialized(const AsyncOperationHandle<void>& done) {
    if (done.Status() != AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError(kLoadFail);
        StopAt("A (keyed assets)", done);
        return;
    }
    m_TextSettingPath.LoadAssetAsync<engine::DataAsset>().Completed(
        [self = engine::Ref<InitializationLoader>(this)](
            const AsyncOperationHandle<engine::DataAsset*>& loaded) {
            if (InitializationLoader* loader = self.Get()) loader->OnTextSettingsLoaded(loaded);
        });
}

void InitializationLoader::OnTextSettingsLoaded(const AsyncOperationHandle<engine::DataAsset*>& done) {
    auto* settings = dynamic_cast<engine::TextGlobalSettings*>(done.Result());
    // The cast also gives null for an asset of another type, so a load that succeeded can still
    // stop the chain here.
    if (done.Status() != AsyncOperationStatus::Succeeded || !settings) {
        StopAt("B (text settings " + m_TextSettingPath.ToString() + ")", done);
        return;
    }
    // The settings are installed before the manager scene starts loading, so they are in place
    // before that scene's objects exist.
    TextSettingsLoader::SetSettings(settings);
    LoadManagerScene();
}

void InitializationLoader::LoadManagerScene() {
    dashboard::BecomeDeveloperGUI::Initialization();
    // Additive loading keeps the first scene alive until the loading element has been created to
    // take its place.
    m_ManagerPath.LoadSceneAsync(engine::LoadSceneMode::Additive, true, 100).Completed(&OnManagerSceneLoaded);
}

void InitializationLoader::OnManagerSceneLoaded(const AsyncOperationHandle<engine::SceneInstance>& done) {
    if (done.Status() != AsyncOperationStatus::Succeeded) {
        StopAt("D (manager scene)", done);
        return;
    }
    Travion::GameCommand::Add<Travion::LoadingElement>()
        .OnCompleted([](engine::GameObject* element) {
            // Without an element the first scene stays loaded. Otherwise it is looked up by build
            // index and unloaded if it is still valid.
            if (!element) return;
            const engine::Scene first = engine::SceneManager::GetSceneByBuildIndex(0);
            if (first.IsValid()) engine::SceneManager::UnloadScene(first);
        })
        .Build();
}

void InitializationLoader::StopAt(std::string_view step, const engine::AsyncOperationHandleBase& failed) {
    engine::Debug::LogError(
        fmt::format("Start-up stopped at step {}: {}", step, failed.OperationException()));
    // The error text is read before the release, since the handle must not be used afterwards. An
    // invalid handle holds nothing to release.
    if (failed.IsValid()) engine::Addressables::Release(failed);
}

}  // namespace state
