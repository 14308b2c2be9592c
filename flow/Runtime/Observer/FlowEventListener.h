/*
 * Connects flow events of one element type to events set up in the editor. An entry's event id is
 * a template argument, which picks at compile time the member of the shared event object to
 * subscribe to. Register stores that object and a token, and Unregister needs both, so the two
 * calls must be paired and use the same element type. The component owns the entries and makes
 * these calls as it is enabled and disabled.
 */
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "flow/Runtime/Elements/TravionElement.h"
#include "flow/Runtime/Observer/FlowObservable.h"

namespace Travion {

// Fires editor-bound events when its element's flow events are raised, while its object is enabled.
class FlowEventListener : public engine::Component {
public:
    enum class EventTriggerType {
        OnActive = 0,
        OnActiveWithData = 1,
        OnShowCompleted = 2,
        OnKeyBack = 3,
        OnReFocus = 4,
        OnRelease = 5
    };

    // One binding from a flow event to an editor event.
    class Entry {
    public:
        virtual ~Entry() = default;
        virtual EventTriggerType eventID() const = 0;
        virtual void Register(const ElementType& elementType) = 0;
        virtual void Unregister(const ElementType& elementType) = 0;
    };

    // An entry whose editor event takes the flow event's arguments.
    template <EventTriggerType Id, class... Args>
    class EventEntry final : public Entry {
    public:
        engine::Event<Args...> callback;  // the editor event

        EventTriggerType eventID() const override { return Id; }
        void Register(const ElementType& elementType) override {
            // Must be set before SourceEvent, which reads it. Holding the object also lets
            // Unregister reach the one subscribed to, even if FlowObservable has dropped it and
            // made a new one since.
            m_Source = FlowObservable::Event(elementType);
            // The lambda captures this, so the entry must keep its address and outlive the
            // subscription. Holding entries by unique_ptr means growth of the list does not move
            // them.
            m_Token = SourceEvent(elementType).Add([this](Args... args) { callback.Raise(args...); });
        }
        void Unregister(const ElementType& elementType) override {
            // An empty source marks an entry that is not subscribed, so a second Unregister, or
            // one without a Register, does nothing.
            if (!m_Source) return;
            SourceEvent(elementType).Remove(m_Token);
            m_Source.reset();
        }

    private:
        engine::Event<Args...>& SourceEvent(const ElementType& elementType) {
            // The branches return different types, for example Event<bool> for OnRelease and
            // Event<> for OnActive. With if constexpr the branches not chosen are discarded, so
            // only the one matching Args has to compile.
            if constexpr (Id == EventTriggerType::OnActive)
                return m_Source->OnActive;
            else if constexpr (Id == EventTriggerType::OnActiveWithData)
                return m_Source->OnActiveWithData;
            else if constexpr (Id == EventTriggerType::OnRelease)
                return m_Source->OnRelease;
            else if constexpr (Id == EventTriggerType::OnShowCompleted)
                return UI(elementType)->OnShowCompleted;
            else if constexpr (Id == EventTriggerType::OnKeyBack)
                return UI(elementType)->OnKeyBack;
            else
                return UI(elementType)->OnReFocus;
        }
        UIElementCallbackEvent* UI(const ElementType& elementType) {
            // A non-UI type has a plain event object, which the cast below must not receive. It is
            // replaced by a detached object of the UI class, so the caller still gets a valid
            // event.
            if (!elementType.isUI) m_Source = FlowObservable::UIEvent(elementType);  // logged, detached
            return static_cast<UIElementCallbackEvent*>(m_Source.get());
        }

        std::shared_ptr<ElementCallbackEvent> m_Source;  // the event object subscribed to
        engine::ListenerToken m_Token;                   // the subscription
    };

    using OnActiveEntry = EventEntry<EventTriggerType::OnActive>;
    using OnActiveWithDataEntry = EventEntry<EventTriggerType::OnActiveWithData, const std::any&>;
    using OnShowCompletedEntry = EventEntry<EventTriggerType::OnShowCompleted>;
    using OnKeyBackEntry = EventEntry<EventTriggerType::OnKeyBack>;
    using OnReFocusEntry = EventEntry<EventTriggerType::OnReFocus>;
    using OnReleaseEntry = EventEntry<EventTriggerType::OnRelease, bool>;

    engine::Ref<TravionElement> element;            // editor-set
    std::vector<std::unique_ptr<Entry>> delegates;  // editor-set

    // Adds an entry and answers it, so a builder can bind its editor event.
    template <class E>
    E* AddEntry() {
        // The returned pointer is valid as long as the entry stays in the list. An entry added
        // while the component is already enabled is not subscribed until the next OnEnable.
        delegates.push_back(std::make_unique<E>());
        return static_cast<E*>(delegates.back().get());
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Travion
