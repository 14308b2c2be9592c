/*
 * Loads and releases one asset reference, either as an instantiated object or as an additive
 * scene. The load's handle goes into shared state, which IsReady reads, and the completion
 * callback passes the result, or null on failure, to the command that asked. Callbacks hold that
 * command weakly, so a pending load does not keep it alive. A scene command with an active handle
 * has its loaded scene passed to that handle instead.
 */
#include "flow/Runtime/Elements/AssetReferenceElement.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "flow/Runtime/Commands/AddCommand.h"
#include "flow/Runtime/Commands/IReleaseCompleted.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/SceneElementHandle.h"

namespace Travion {

using engine::Addressables;
using engine::AsyncOperationHandle;
using engine::AsyncOperationStatus;
using engine::SceneInstance;

AssetReferenceElement::AssetReferenceElement(engine::AssetReference reference, bool isScene)
    : m_Reference(std::move(reference)), m_IsScene(isScene) {}

bool AssetReferenceElement::IsReady() const {
    const auto& operation = m_State->operation;
    // Ready means that no load is pending and no scene unload is running; an operation without
    // state counts as nothing pending.
    return (!operation.State() || operation.IsDone()) && !m_State->isReleasing;
}

void AssetReferenceElement::ReleaseAsset() {
    if (m_State->operation.IsValid()) Addressables::Release(m_State->operation);
    // Resetting the shared handle makes IsReady see no operation afterwards.
    m_State->operation = {};
}

void AssetReferenceElement::LoadInstanceHandle(const std::shared_ptr<AddCommand>& command) {
    if (!m_IsScene) {
        HandleReferenceTemplate(command);
    } else if (command->activeHandle()) {
        HandleReferenceSceneWithActiveHandle(command);
    } else {
        HandleReferenceScene(command);
    }
}

void AssetReferenceElement::ReleaseInstanceHandle(engine::GameObject* instance,
                                                  const std::shared_ptr<IReleaseCompleted>& completed) {
    if (m_IsScene) {
        HandleReleaseScene(completed);
    } else {
        HandleReleaseTemplate(instance, completed);
    }
}

SceneElementHandle* AssetReferenceElement::MoveHandleToScene(const SceneInstance& load,
                                                             ElementReleaseMode mode) {
    return SceneElementHandle::Create(mode, load.scene());
}

void AssetReferenceElement::HandleReferenceTemplate(const std::shared_ptr<AddCommand>& command) {
    // The command's dynamic type, not the asset, decides the parent: an AddUICommand gets the UI
    // container.
    const bool isUI = dynamic_cast<AddUICommand*>(command.get()) != nullptr;
    auto load = m_Reference.InstantiateAsync(TravionRuntimeController::TemplateElementContainer(isUI));
    m_State->operation = load;
    load.Completed(
        [weak = std::weak_ptr<AddCommand>(command)](const AsyncOperationHandle<engine::GameObject*>& done) {
            const auto owner = weak.lock();
            if (done.Status() == AsyncOperationStatus::Succeeded) {
                if (owner) owner->HandleLoadedInstance(done.Result());
                return;
            }
            Addressables::Release(done);
            if (owner) owner->OnLoadResult(nullptr);
        });
}

void AssetReferenceElement::HandleReferenceScene(const std::shared_ptr<AddCommand>& command) {
    auto load = m_Reference.LoadSceneAsync(engine::LoadSceneMode::Additive, true, 100);
    m_State->operation = load;
    load.Completed(
        [weak = std::weak_ptr<AddCommand>(command)](const AsyncOperationHandle<SceneInstance>& done) {
            const auto owner = weak.lock();
            if (done.Status() != AsyncOperationStatus::Succeeded) {
                Addressables::Release(done);
                if (owner) owner->OnLoadResult(nullptr);
                return;
            }
            if (!owner) return;
            // The created handle's object stands for the whole scene, so the command can receive
            // it through the same call as an instantiated object.
            SceneElementHandle* handle = MoveHandleToScene(done.Result(), owner->baseElement()->releaseMode);
            owner->HandleLoadedInstance(handle->gameObject());
        });
}

void AssetReferenceElement::HandleReferenceSceneWithActiveHandle(const std::shared_ptr<AddCommand>& command) {
    // Passes false where the plain scene load passes true, so the scene is loaded without being
    // activated and the active handle gets the scene instance to go on with.
    auto load = m_Reference.LoadSceneAsync(engine::LoadSceneMode::Additive, false, 100);
    m_State->operation = load;
    load.Completed(
        [weak = std::weak_ptr<AddCommand>(command)](const AsyncOperationHandle<SceneInstance>& done) {
            const auto owner = weak.lock();
            if (done.Status() != AsyncOperationStatus::Succeeded) {
                Addressables::Release(done);
                if (!owner) return;
                // On failure the command gets its null result first and the active handle is told
                // second. On success this callback calls the active handle alone.
                owner->OnLoadResult(nullptr);
                owner->activeHandle()->OnHandleLoadFailed();
                return;
            }
            if (!owner) return;
            SceneElementHandle* handle = MoveHandleToScene(done.Result(), owner->baseElement()->releaseMode);
            owner->activeHandle()->OnHandleLoadCompleted(done.Result(), handle->gameObject());
        });
}

void AssetReferenceElement::HandleReleaseScene(const std::shared_ptr<IReleaseCompleted>& completed) {
    // Set before the unload starts, so IsReady stays false until the callback clears it.
    m_State->isReleasing = true;
    auto unload = m_Reference.UnLoadScene();
    unload.Completed(
        [weak = std::weak_ptr<State>(m_State), completed](const AsyncOperationHandle<SceneInstance>& done) {
            const auto state = weak.lock();
            if (done.Status() == AsyncOperationStatus::Succeeded) {
                // Here the report precedes the clearing of the flag, so code it calls still sees
                // IsReady as false; after a failure the flag is cleared first.
                if (completed) completed->UnloadCompleted(true);
                if (state) state->isReleasing = false;
                return;
            }
            if (state) state->isReleasing = false;
            if (completed) completed->UnloadCompleted(false);
        });
}

void AssetReferenceElement::HandleReleaseTemplate(engine::GameObject* instance,
                                                  const std::shared_ptr<IReleaseCompleted>& completed) {
    // An instance that ReleaseInstance does not take back is destroyed directly. A null instance
    // skips both and still reports success, so a waiting count can complete. The report comes
    // before this method returns, unlike the callback of a scene unload.
    if (instance && !engine::AssetReference::ReleaseInstance(instance)) engine::Object::Destroy(instance);
    if (completed) completed->UnloadCompleted(true);
}

}  // namespace Travion
