/*
 * Carries a scene from loaded to activated on behalf of its add-command. A load result first
 * stores the scene and status and is announced through OnLoadResult; only after a success can the
 * scene be activated. When the activation ends, the subscribers of OnCompleted run and the
 * element's handle object goes back to the owning command, which then finishes the add.
 */
#include "flow/Runtime/Commands/ReferenceActiveHandle.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "flow/Runtime/Commands/AddCommand.h"
#include "flow/Runtime/Components/UIElementsRuntimeManager.h"
#include "flow/Runtime/Elements/AssetReferenceElement.h"

namespace Travion {
namespace {

constexpr engine::EnumNames<ActiveHandleStatus, 3> kStatusNames({"None", "Succeeded", "Failed"});

}  // namespace

bool ReferenceActiveHandle::ActiveScene() {
    return Activate();
}

bool ReferenceActiveHandle::Activate() {
    if (m_Status != ActiveHandleStatus::Succeeded || m_Activating) return false;
    // Never reset, so a second call returns false and the scene is activated once.
    m_Activating = true;
    m_ResultInstance.ActivateAsync()->OnCompleted([this, command = m_Command](engine::AsyncOperation&) {
        // The command owns this handle, so locking the captured weak pointer before touching any
        // member proves the handle is alive and keeps it so until the callback ends.
        const std::shared_ptr<AddCommand> owner = command.lock();
        if (!owner) return;
        // Subscribers are moved to a local copy and cleared before the raise, so each hears of the
        // completion once.
        engine::Event<const engine::SceneInstance&> completed = OnCompleted;
        OnCompleted.Clear();
        completed.Raise(m_ResultInstance);
        owner->HandleLoadedInstance(m_ElementHandle.Get());
    });
    return true;
}

float ReferenceActiveHandle::Progress() const {
    if (!m_Reference || !m_Reference->IsValid()) return 0.0f;
    const engine::AsyncOperationHandleBase& operation = m_Reference->operation();
    return operation.IsDone() ? 1.0f : operation.PercentComplete();
}

void ReferenceActiveHandle::OnHandleLoadCompleted(const engine::SceneInstance& scene,
                                                  engine::GameObject* handle) {
    m_ResultInstance = scene;
    m_ElementHandle = handle;
    // Set before the raise, so a subscriber may call ActiveScene() straight from OnLoadResult.
    m_Status = ActiveHandleStatus::Succeeded;
    OnLoadResult.Raise(m_Status);
}

void ReferenceActiveHandle::OnHandleLoadFailed() {
    m_Status = ActiveHandleStatus::Failed;
    OnLoadResult.Raise(m_Status);
}

std::string ReferenceActiveHandle::ToString() const {
    const engine::GameObject* handle = m_ElementHandle.Get();
    return fmt::format("Status:{0} Scene:{1} Handle:{2} ", kStatusNames.NameOf(m_Status),
                       m_ResultInstance.scene().IsValid() ? m_ResultInstance.scene().name() : std::string(),
                       handle ? handle->name() : std::string()) +
           fmt::format("OnCompeted{0} OnLoadResult:{1}", OnCompleted.Count(), OnLoadResult.Count());
}

bool ReferenceActiveHandleForLoadCommand::ActiveScene() {
    if (status() != ActiveHandleStatus::Succeeded) return false;
    // True only means the release of the screens was requested. Activate() runs from the callback,
    // its own result is dropped, and nothing happens if the command is gone by then.
    UIElementsRuntimeManager::ReleaseAllElement([this, command = m_Command] {
        if (command.lock()) Activate();
    });
    return true;
}

}  // namespace Travion
