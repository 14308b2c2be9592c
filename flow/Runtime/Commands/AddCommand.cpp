/*
 * Brings an element on screen, or preloads it hidden, as a command run over several updates.
 * PreUpdate resolves the element, Update retries Execute until it has acted, and a missing
 * instance is loaded, optionally behind a loading screen, before HandleLoadedInstance takes over.
 * Scene and UI elements differ only in how they are activated and which manager they join.
 * Failures and preloads report through OnLoadResult at once, while activations report from
 * OnRelease.
 */
#include "flow/Runtime/Commands/AddCommand.h"

#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Components/UIElementsRuntimeManager.h"
#include "flow/Runtime/Elements/ElementsRuntimeManager.h"
#include "flow/Runtime/Internal/ErrorHandle.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "flow/Runtime/Observer/FlowObservable.h"

namespace Travion {

std::shared_ptr<AddCommand> AddCommand::For(const ElementType& elementType) {
    if (elementType.isUI) return std::make_shared<AddUICommand>(elementType);
    return std::make_shared<AddTravionCommand>(elementType);
}

std::shared_ptr<ReferenceActiveHandle> AddCommand::GetActiveHandle() {
    if (!m_ActiveHandle)
        m_ActiveHandle =
            std::make_shared<ReferenceActiveHandle>(std::static_pointer_cast<AddCommand>(shared_from_this()));
    return m_ActiveHandle;
}

void AddCommand::PreUpdate() {
    const ElementCollection* elements = TravionRuntimeController::GetElements();
    TravionElement* element = elements ? elements->GetElement(m_ElementType) : nullptr;
    if (!element || !SetBaseElement(element)) {
        ErrorHandle::LogError("Element type " + m_ElementType->name + " not exits");
        OnLoadResult(nullptr);
        // Stops Update from calling Execute, which would dereference the element that was not
        // found.
        m_IsExecute = true;
        return;
    }
    // The handle gets its reference before Execute can start a load.
    if (m_ActiveHandle) m_ActiveHandle->SetReference(&element->reference);
}

void AddCommand::Update() {
    if (!m_IsExecute) m_IsExecute = Execute();
}

// True means the command has acted, not that loading is finished; m_IsRelease marks the end. False
// comes only from a reference that is not ready, and makes Update try again. An exception is
// logged and ends the command with a null result, so the caller still gets an answer.
bool AddCommand::Execute() {
    try {
        TravionElement* element = baseElement();
        if (!element->reference.IsReady()) return false;
        engine::GameObject* instance = element->runtimeInstance.Get();
        if (!instance) {
            if (element->reference.IsValid()) {
                // The instance went without a release: drop the stale operation and load afresh.
                ErrorHandle::LogWarning("Reference isValid: " + m_ElementType->name);
                element->reference.ReleaseAsset();
            }
            Loading();
        } else if (m_IsPreload) {
            // The instance already exists, so a preload has nothing to do; its callback receives
            // null, not that instance.
            OnLoadResult(nullptr);
        } else if (instance->activeSelf()) {
            if (element->canReActive) {
                ReActiveElement();
            } else {
                ErrorHandle::LogWarning(
                    "Element already exists, to re active please adjust in manager editor");
                OnLoadResult(nullptr);
            }
        } else {
            ActiveElement();
        }
        return true;
    } catch (const std::exception& e) {
        ErrorHandle::LogException(e, "Add Command Error: " + m_ElementType->name);
        OnLoadResult(nullptr);
        return true;
    }
}

// A negative id means no loading screen. If the controller gives no screen for the id, loading
// starts directly.
void AddCommand::Loading() {
    if (m_LoadingId >= 0) {
        if (BaseLoadingTypeController* screen = LoadingController::LoadingOn(m_LoadingId)) {
            // Remembered so that OnLoadResult turns off only a screen this command turned on.
            m_IsLoadingOn = true;
            // The weak pointer keeps the screen's callback from extending the command's life; if
            // the command is gone by then, no load starts.
            screen->OnCompleted([weak = std::weak_ptr<Command>(shared_from_this())] {
                if (auto command = std::static_pointer_cast<AddCommand>(weak.lock())) command->StartLoad();
            });
            return;
        }
    }
    StartLoad();
}

void AddCommand::StartLoad() {
    baseElement()->reference.LoadInstanceHandle(std::static_pointer_cast<AddCommand>(shared_from_this()));
}

void AddCommand::HandleLoadedInstance(engine::GameObject* instance) {
    if (!instance) {
        OnLoadResult(nullptr);
        return;
    }
    // Stored before activation, because ActiveElement reads the instance from the element.
    baseElement()->runtimeInstance = instance;
    if (!m_IsPreload) {
        ActiveElement();
        return;
    }
    instance->SetActive(false);
    OnLoadResult(instance);
}

// Ends the command: reports the result, turns the loading screen off and marks the command for
// release.
void AddCommand::OnLoadResult(engine::GameObject* instance) {
    if (m_OnCompleted) {
        // The callback is moved out and cleared before it runs, so a second pass through here,
        // even from inside the callback, cannot call it again.
        OnAddCommandCompleted completed = std::move(m_OnCompleted);
        m_OnCompleted = nullptr;
        completed(instance);
    }
    if (m_LoadingId >= 0 && m_IsLoadingOn) LoadingController::LoadingOff(m_LoadingId);
    m_IsRelease = true;
}

// Leaves the completion callback and the active events to OnRelease, which does nothing for
// commands that never came through here.
void AddCommand::MarkActivated() {
    m_CallbackOnRelease = true;
    m_IsRelease = true;
}

void AddCommand::OnRelease() {
    if (!m_CallbackOnRelease) return;
    // The completion callback runs before the active events, and the event with data follows the
    // plain one only when a payload was given.
    OnLoadResult(baseElement()->runtimeInstance.Get());
    const std::shared_ptr<ElementCallbackEvent> events = FlowObservable::Event(*m_ElementType);
    events->RaiseOnActive();
    if (m_ActiveData.has_value()) events->RaiseOnActiveWithData(m_ActiveData);
}

bool AddTravionCommand::SetBaseElement(TravionElement* element) {
    m_BaseElement = element;
    return true;
}

void AddTravionCommand::ReActiveElement() {
    // Listeners hear the release before the instance is switched off and on, so the old showing
    // ends before the new one begins.
    FlowObservable::Event(*m_ElementType)->RaiseOnRelease(true);
    engine::GameObject* instance = m_BaseElement->runtimeInstance.Get();
    if (instance) {
        instance->SetActive(false);
        instance->SetActive(true);
    }
    MarkActivated();
}

void AddTravionCommand::ActiveElement() {
    if (engine::GameObject* instance = m_BaseElement->runtimeInstance.Get()) instance->SetActive(true);
    ElementsRuntimeManager::AddElement(m_BaseElement);
    MarkActivated();
}

TravionElement* AddUICommand::baseElement() const {
    return m_Element;
}

bool AddUICommand::SetBaseElement(TravionElement* element) {
    // An element that is not a UIFlowElement gives null here, and PreUpdate then reports it as
    // missing.
    m_Element = dynamic_cast<UIFlowElement*>(element);
    return m_Element != nullptr;
}

void AddUICommand::ReActiveElement() {
    FlowObservable::Event(*m_ElementType)->RaiseOnRelease(true);
    engine::GameObject* instance = m_Element->runtimeInstance.Get();
    if (instance) instance->SetActive(false);
    // Removed while inactive and added again once active, so the manager registers it afresh.
    UIElementsRuntimeManager::RemoveElement(m_Element);
    if (instance) instance->SetActive(true);
    UIElementsRuntimeManager::AddUserInterfaceElement(m_Element);
    MarkActivated();
}

void AddUICommand::ActiveElement() {
    if (engine::GameObject* instance = m_Element->runtimeInstance.Get()) instance->SetActive(true);
    UIElementsRuntimeManager::AddUserInterfaceElement(m_Element);
    MarkActivated();
}

// The handle needs a shared pointer to the command, which does not exist during construction, so
// it is attached afterwards.
std::shared_ptr<LoadCommand> LoadCommand::Make(const ElementType& elementType) {
    auto command = std::make_shared<LoadCommand>(elementType);
    command->m_ActiveHandle = std::make_shared<ReferenceActiveHandleForLoadCommand>(command);
    command->m_ActiveHandle->OnLoadResult.Add(command.get(), &LoadCommand::OnActiveHandleLoadResult);
    return command;
}

std::shared_ptr<ReferenceActiveHandle> LoadCommand::GetActiveHandle() {
    // Taking the handle passes activation to the caller. It must be taken before the load
    // succeeds, otherwise the scene activates by itself.
    m_AutoActive = false;
    return m_ActiveHandle;
}

void LoadCommand::OnActiveHandleLoadResult(ActiveHandleStatus status) {
    if (status == ActiveHandleStatus::Succeeded && m_AutoActive) m_ActiveHandle->ActiveScene();
}

}  // namespace Travion
