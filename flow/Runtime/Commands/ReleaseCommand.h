#pragma once

#include <functional>
#include <memory>

#include "flow/Runtime/Commands/Command.h"
#include "flow/Runtime/Commands/ICommandReleaseHandle.h"
#include "flow/Runtime/Commands/IReleaseCompleted.h"
#include "flow/Runtime/Elements/TravionElement.h"
#include "flow/Runtime/Elements/UIFlowElement.h"
#include "flow/Runtime/Observer/UIElementCallbackEvent.h"

namespace Travion {

// Called once with whether the element was released.
using OnReleaseCommandCompleted = std::function<void(bool released)>;

// Takes the newest live element of a class off: unloads or destroys it, or only hides it, as its
// release mode says; OnRelease(false) is raised while the instance still exists.
class ReleaseCommand : public Command, public IReleaseCompleted {
public:
    explicit ReleaseCommand(const ElementType& elementType) : Command(elementType) {}

    // A new release of the class: a UI release (bound to the class's UI events) for UI element classes.
    static std::shared_ptr<ReleaseCommand> For(const ElementType& elementType);

    void SetOnCompleted(OnReleaseCommandCompleted completed) { m_OnCompleted = std::move(completed); }

    void PreUpdate() override;
    void Update() override;
    void OnRelease() override;
    void UnloadCompleted(bool isSuccess) override;

    virtual TravionElement* baseElement() const = 0;

protected:
    // Finds and binds the element; false when none is live.
    virtual bool BindElement() = 0;
    virtual void HandleRelease() = 0;
    virtual void ReleaseOnClose() = 0;
    virtual void NoneRelease() = 0;
    virtual void OnLoadResult(bool canRelease) = 0;
    // The event object raised for this release.
    virtual ElementCallbackEvent& Events() = 0;

    void ExecuteByReleaseMode();
    // The shared part of OnLoadResult: completion, unregistering (by the kind), finished.
    void ReportResult(bool canRelease, const std::function<void()>& unregister);
    void ReleaseInstance();

    bool m_IsExecute = false;                 // the release was started or ended early
    bool m_CallbackOnRelease = false;         // released: retiring finishes it
    OnReleaseCommandCompleted m_OnCompleted;  // one-shot completion

private:
    bool Execute();
};

// The release of a scene or world-object element.
class ReleaseElementCommand final : public ReleaseCommand {
public:
    using ReleaseCommand::ReleaseCommand;
    TravionElement* baseElement() const override { return m_BaseElement; }

protected:
    bool BindElement() override;
    void HandleRelease() override;
    void ReleaseOnClose() override;
    void NoneRelease() override;
    void OnLoadResult(bool canRelease) override;
    ElementCallbackEvent& Events() override;

private:
    TravionElement* m_BaseElement = nullptr;  // the element asset
};

// The release of a UI screen: the screen may play its hide first and calls Next() when done.
class ReleaseUIElementCommand final : public ReleaseCommand, public ICommandReleaseHandle {
public:
    explicit ReleaseUIElementCommand(const ElementType& elementType);
    TravionElement* baseElement() const override { return m_Element; }
    // Continues a release waiting for a hide animation, once.
    void Next() override;
    // Also goes on when the screen waited on was destroyed or hidden, as its hide cannot end then.
    void Update() override;
    void OnRelease() override;

protected:
    bool BindElement() override;
    void HandleRelease() override;
    void ReleaseOnClose() override;
    void NoneRelease() override;
    void OnLoadResult(bool canRelease) override;
    ElementCallbackEvent& Events() override { return *m_Delegates; }

private:
    UIFlowElement* m_Element = nullptr;                   // the stack entry
    std::shared_ptr<UIElementCallbackEvent> m_Delegates;  // bound at construction
    bool m_AwaitingNext = false;                          // the hide handshake waits for Next()
};

}  // namespace Travion
