#pragma once

#include <memory>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/SceneInstance.h"
#include "flow/Runtime/Elements/ElementReleaseMode.h"

namespace engine {
class GameObject;
}

namespace Travion {

class AddCommand;
class IReleaseCompleted;
class SceneElementHandle;

// The keyed asset of an element: an object template or a scene, with the operation that loaded it.
class AssetReferenceElement {
public:
    AssetReferenceElement() = default;
    explicit AssetReferenceElement(engine::AssetReference reference, bool isScene = false);

    const engine::AssetReference& assetReference() const { return m_Reference; }
    bool IsScene() const { return m_IsScene; }
    // The current operation is done (or there is none) and no release runs.
    bool IsReady() const;
    // An operation is held and has not been released.
    bool IsValid() const { return m_State->operation.IsValid(); }
    const engine::AsyncOperationHandleBase& operation() const { return m_State->operation; }
    // Releases a held operation (a stale one whose instance is gone).
    void ReleaseAsset();

    // Instantiates the template, or loads the scene (left unactivated when the command has an active
    // handle); the result goes back to the command.
    void LoadInstanceHandle(const std::shared_ptr<AddCommand>& command);
    // Unloads the scene (reported when done) or releases the instance (reported at once).
    void ReleaseInstanceHandle(engine::GameObject* instance,
                               const std::shared_ptr<IReleaseCompleted>& completed);
    // Places a handle object for the element in the loaded scene.
    static SceneElementHandle* MoveHandleToScene(const engine::SceneInstance& load, ElementReleaseMode mode);

private:
    // What the asynchronous callbacks update; they hold it weakly.
    struct State {
        engine::AsyncOperationHandleBase operation;  // the current load
        bool isReleasing = false;                    // a scene unload runs
    };
    void HandleReferenceTemplate(const std::shared_ptr<AddCommand>& command);
    void HandleReferenceScene(const std::shared_ptr<AddCommand>& command);
    void HandleReferenceSceneWithActiveHandle(const std::shared_ptr<AddCommand>& command);
    void HandleReleaseScene(const std::shared_ptr<IReleaseCompleted>& completed);
    static void HandleReleaseTemplate(engine::GameObject* instance,
                                      const std::shared_ptr<IReleaseCompleted>& completed);

    engine::AssetReference m_Reference;                          // the keyed asset
    bool m_IsScene = false;                                      // the asset is a scene
    std::shared_ptr<State> m_State = std::make_shared<State>();  // operation and release flag
};

}  // namespace Travion
