#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "flow/Runtime/Commands/Command.h"
#include "flow/Runtime/Commands/ReferenceActiveHandle.h"
#include "flow/Runtime/Elements/TravionElement.h"

namespace Travion {

// Called once with the element's live object, or none when the add produced none.
using OnAddCommandCompleted = std::function<void(engine::GameObject* instance)>;

// Brings one element on: loads or instantiates it when it has no live instance (behind a loading
// screen when asked), activates and registers it; the runtime step that retires the command calls
// the completion callback, then raises OnActive and, with a payload, OnActiveWithData.
class AddCommand : public Command {
public:
    explicit AddCommand(const ElementType& elementType) : Command(elementType) {}

    // A new add of the class: a UI add for UI element classes.
    static std::shared_ptr<AddCommand> For(const ElementType& elementType);

    // What the builders set.
    void SetLoadingId(int id) { m_LoadingId = id; }
    void SetPreload(bool preload) { m_IsPreload = preload; }
    void SetActiveData(std::any data) { m_ActiveData = std::move(data); }
    void SetOnCompleted(OnAddCommandCompleted completed) { m_OnCompleted = std::move(completed); }
    // The command's active handle, made on the first request.
    virtual std::shared_ptr<ReferenceActiveHandle> GetActiveHandle();

    int loadingId() const { return m_LoadingId; }
    bool isPreload() const { return m_IsPreload; }
    const std::any& activeData() const { return m_ActiveData; }
    const std::shared_ptr<ReferenceActiveHandle>& activeHandle() const { return m_ActiveHandle; }

    void PreUpdate() override;
    void Update() override;
    void OnRelease() override;

    // The load's result: the new instance (or scene handle object), or none.
    void HandleLoadedInstance(engine::GameObject* instance);
    // Reports the result: completion callback, loading screen off; the command is finished.
    void OnLoadResult(engine::GameObject* instance);

    virtual TravionElement* baseElement() const = 0;

protected:
    // Binds the found element; false when it is not of the command's kind.
    virtual bool SetBaseElement(TravionElement* element) = 0;
    virtual void ReActiveElement() = 0;
    virtual void ActiveElement() = 0;
    void MarkActivated();

    int m_LoadingId = -1;                                   // loading screen shown while loading; -1 none
    bool m_IsPreload = false;                               // load and keep hidden
    std::any m_ActiveData;                                  // payload of OnActiveWithData
    OnAddCommandCompleted m_OnCompleted;                    // one-shot completion
    std::shared_ptr<ReferenceActiveHandle> m_ActiveHandle;  // for scene elements, on request
    bool m_CallbackOnRelease = false;                       // activated: retiring reports and raises events
    bool m_IsExecute = false;                               // the loading decision was taken
    bool m_IsLoadingOn = false;                             // this command showed a loading screen

private:
    bool Execute();
    void Loading();
    void StartLoad();
};

// The add of a scene or world-object element.
class AddTravionCommand : public AddCommand {
public:
    using AddCommand::AddCommand;
    TravionElement* baseElement() const override { return m_BaseElement; }

protected:
    bool SetBaseElement(TravionElement* element) override;
    void ReActiveElement() override;
    void ActiveElement() override;

private:
    TravionElement* m_BaseElement = nullptr;  // the element asset
};

// The add of a UI screen or popup: it is pushed on the UI stack.
class AddUICommand : public AddCommand {
public:
    using AddCommand::AddCommand;
    TravionElement* baseElement() const override;

protected:
    bool SetBaseElement(TravionElement* element) override;
    void ReActiveElement() override;
    void ActiveElement() override;

private:
    UIFlowElement* m_Element = nullptr;  // the element asset
};

// An add whose scene activation first releases every UI screen. The game builds none.
class LoadCommand final : public AddUICommand {
public:
    explicit LoadCommand(const ElementType& elementType) : AddUICommand(elementType) {}
    static std::shared_ptr<LoadCommand> Make(const ElementType& elementType);

    // Hands out the command's own handle; the caller then activates the scene itself.
    std::shared_ptr<ReferenceActiveHandle> GetActiveHandle() override;
    bool autoActive() const { return m_AutoActive; }

private:
    void OnActiveHandleLoadResult(ActiveHandleStatus status);

    bool m_AutoActive = true;  // activate as soon as loaded
};

}  // namespace Travion
