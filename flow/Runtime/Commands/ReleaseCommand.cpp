/*
 * Runs a release from lookup to retirement. PreUpdate binds the live element, Update starts the
 * work once the element's reference is ready, and the release mode then decides between unloading
 * the instance and merely hiding it. Both ways end in OnLoadResult, which reports to the caller,
 * unregisters the element on success and marks the command finished. A UI release adds a
 * handshake: the hide event is raised first, and the work goes on only through Next().
 */
#include "flow/Runtime/Commands/ReleaseCommand.h"

#include "flow/Runtime/Components/UIElementsRuntimeManager.h"
#include "flow/Runtime/Elements/ElementsRuntimeManager.h"
#include "flow/Runtime/Internal/ErrorHandle.h"
#include "flow/Runtime/Observer/FlowObservable.h"

namespace Travion {

std::shared_ptr<ReleaseCommand> ReleaseCommand::For(const ElementType& elementType) {
    if (elementType.isUI) return std::make_shared<ReleaseUIElementCommand>(elementType);
    return std::make_shared<ReleaseElementCommand>(elementType);
}

void ReleaseCommand::PreUpdate() {
    if (BindElement()) return;
    ErrorHandle::LogWarning("Element type " + m_ElementType->name + " is not exits in pool");
    // No element is bound here. This stays safe because a false result skips the unregistering and
    // OnRelease() returns early.
    OnLoadResult(false);
    // Keeps Update() from calling Execute(), which would dereference the missing element.
    m_IsExecute = true;
}

void ReleaseCommand::Update() {
    if (!m_IsExecute) m_IsExecute = Execute();
}

bool ReleaseCommand::Execute() {
    try {
        // Returning false leaves m_IsExecute unset, so Update() tries again on the next frame.
        if (!baseElement()->reference.IsReady()) return false;
        HandleRelease();
        return true;
    } catch (const std::exception& e) {
        // An exception counts as a failed release, so the command still finishes and is not
        // retried each frame.
        ErrorHandle::LogException(e, "Release Command Error: " + m_ElementType->name);
        OnLoadResult(false);
        return true;
    }
}

void ReleaseCommand::ExecuteByReleaseMode() {
    // Every other mode unloads; whether it also raises the release event is decided later, in
    // OnRelease().
    if (baseElement()->releaseMode == ElementReleaseMode::NONE_RELEASE) {
        NoneRelease();
    } else {
        ReleaseOnClose();
    }
}

void ReleaseCommand::ReleaseInstance() {
    Events().RaiseOnRelease(false);
    TravionElement* element = baseElement();
    // The command passes itself as the listener; UnloadCompleted() brings the result and finishes
    // the release.
    element->reference.ReleaseInstanceHandle(element->runtimeInstance.Get(),
                                             std::static_pointer_cast<ReleaseCommand>(shared_from_this()));
}

void ReleaseCommand::UnloadCompleted(bool isSuccess) {
    // After a failed unload the element keeps its instance and stays registered.
    if (isSuccess) baseElement()->runtimeInstance = nullptr;
    OnLoadResult(isSuccess);
}

void ReleaseCommand::ReportResult(bool canRelease, const std::function<void()>& unregister) {
    if (m_OnCompleted) {
        // Emptied before the call, so the callback cannot run twice. It runs while the element is
        // still registered.
        OnReleaseCommandCompleted completed = std::move(m_OnCompleted);
        m_OnCompleted = nullptr;
        completed(canRelease);
    }
    if (canRelease) {
        m_CallbackOnRelease = true;
        unregister();
    }
    m_IsRelease = true;
}

void ReleaseCommand::OnRelease() {
    if (!m_CallbackOnRelease) return;
    if (baseElement()->releaseMode == ElementReleaseMode::RELEASE_ON_CLOSE_INCLUDE_CALLBACK)
        FlowObservable::ReleaseEvent(*m_ElementType);
}

bool ReleaseElementCommand::BindElement() {
    m_BaseElement = ElementsRuntimeManager::GetElement(m_ElementType);
    return m_BaseElement != nullptr;
}

void ReleaseElementCommand::HandleRelease() {
    ExecuteByReleaseMode();
}

void ReleaseElementCommand::ReleaseOnClose() {
    ReleaseInstance();
}

void ReleaseElementCommand::NoneRelease() {
    Events().RaiseOnRelease(false);
    // Only deactivated: runtimeInstance is kept, although the element leaves the registry through
    // OnLoadResult(true).
    if (engine::GameObject* instance = m_BaseElement->runtimeInstance.Get()) instance->SetActive(false);
    OnLoadResult(true);
}

void ReleaseElementCommand::OnLoadResult(bool canRelease) {
    ReportResult(canRelease, [this] { ElementsRuntimeManager::RemoveElement(m_BaseElement); });
}

ElementCallbackEvent& ReleaseElementCommand::Events() {
    return *FlowObservable::Event(*m_ElementType);
}

ReleaseUIElementCommand::ReleaseUIElementCommand(const ElementType& elementType)
    : ReleaseCommand(elementType), m_Delegates(FlowObservable::UIEvent(elementType)) {}

bool ReleaseUIElementCommand::BindElement() {
    m_Element = UIElementsRuntimeManager::GetElement(m_ElementType);
    return m_Element != nullptr;
}

void ReleaseUIElementCommand::HandleRelease() {
    // Must be set before the event, because a handler may call Next() from inside it and Next()
    // ignores calls while the flag is off.
    m_AwaitingNext = true;
    const auto handle = std::static_pointer_cast<ReleaseUIElementCommand>(shared_from_this());
    const bool handled = m_Delegates->RaiseOnHide(handle);
    // Without a hide handler, or when one failed, the release runs now (unless a handler already went on).
    if (!handled && m_AwaitingNext) Next();
}

void ReleaseUIElementCommand::Next() {
    if (!m_AwaitingNext) return;
    // Cleared first, so a late or repeated Next() cannot start a second release.
    m_AwaitingNext = false;
    ExecuteByReleaseMode();
}

void ReleaseUIElementCommand::Update() {
    ReleaseCommand::Update();
    if (!m_AwaitingNext) return;
    const engine::GameObject* instance = m_Element->runtimeInstance.Get();
    if (!instance || !instance->activeInHierarchy()) Next();
}

void ReleaseUIElementCommand::ReleaseOnClose() {
    ReleaseInstance();
}

void ReleaseUIElementCommand::NoneRelease() {
    m_Delegates->RaiseOnRelease(false);
    if (engine::GameObject* instance = m_Element->runtimeInstance.Get()) instance->SetActive(false);
    OnLoadResult(true);
}

void ReleaseUIElementCommand::OnLoadResult(bool canRelease) {
    ReportResult(canRelease, [this] { UIElementsRuntimeManager::RemoveElement(m_Element); });
}

void ReleaseUIElementCommand::OnRelease() {
    if (!m_CallbackOnRelease) return;
    ReleaseCommand::OnRelease();
    // The released screen was already removed in ReportResult(), so the top is now the screen
    // beneath it, if there is one.
    if (const ElementType* top = UIElementsRuntimeManager::GetTopElement())
        FlowObservable::UIEvent(*top)->RaiseOnReFocus();
}

}  // namespace Travion
