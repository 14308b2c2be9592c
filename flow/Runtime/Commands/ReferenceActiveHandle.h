#pragma once

#include <memory>
#include <string>

#include "engine/assets/SceneInstance.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace Travion {

class AddCommand;
class AssetReferenceElement;

enum class ActiveHandleStatus { None = 0, Succeeded = 1, Failed = 2 };

// The handle of an add of a scene element: the scene loads without being activated, the caller
// watches the progress and activates it.
class ReferenceActiveHandle {
public:
    explicit ReferenceActiveHandle(std::weak_ptr<AddCommand> command) : m_Command(std::move(command)) {}
    virtual ~ReferenceActiveHandle() = default;

    engine::Event<const engine::SceneInstance&> OnCompleted;  // once, when the activation finished
    engine::Event<ActiveHandleStatus> OnLoadResult;           // the load succeeded or failed

    ActiveHandleStatus status() const { return m_Status; }
    // Starts activating the loaded scene; false unless the status is Succeeded.
    virtual bool ActiveScene();
    // 0 without a valid load, 1 once it is done, else its percent complete.
    float Progress() const;

    void SetReference(const AssetReferenceElement* reference) { m_Reference = reference; }
    void OnHandleLoadCompleted(const engine::SceneInstance& scene, engine::GameObject* handle);
    void OnHandleLoadFailed();
    std::string ToString() const;

protected:
    // The ordinary activation, once.
    bool Activate();

    const AssetReferenceElement* m_Reference = nullptr;  // the element's keyed asset (lives in the element)
    std::weak_ptr<AddCommand> m_Command;                 // the owning add
    ActiveHandleStatus m_Status = ActiveHandleStatus::None;
    engine::SceneInstance m_ResultInstance;           // the loaded, not yet activated scene
    engine::Ref<engine::GameObject> m_ElementHandle;  // the scene's handle object
    bool m_Activating = false;                        // the activation was started
};

// The handle of a load-command: every UI screen is released before the scene is activated.
class ReferenceActiveHandleForLoadCommand final : public ReferenceActiveHandle {
public:
    using ReferenceActiveHandle::ReferenceActiveHandle;
    bool ActiveScene() override;
};

}  // namespace Travion
