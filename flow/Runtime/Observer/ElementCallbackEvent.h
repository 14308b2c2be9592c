#pragma once

#include <any>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "flow/Runtime/Observer/IFlowListener.h"

namespace Travion {

// The events of one element class: subscribed callbacks run first, in subscription order, then the
// registered listeners. A failing handler ends that raise and is logged; the raiser goes on.
class ElementCallbackEvent {
public:
    struct Info {
        bool isUserInterface = false;  // a UI event object
        int callbackCount = 0;         // events with at least one subscription
        int listenerCount = 0;         // registered listeners
    };

    virtual ~ElementCallbackEvent() = default;

    engine::Event<> OnActive;                         // an add activated the element
    engine::Event<const std::any&> OnActiveWithData;  // right after OnActive, with the add's payload
    engine::Event<bool> OnRelease;                    // the element is released (true: immediately)

    // Appends (no duplicate check); removal takes the first occurrence.
    void RegisterListener(IFlowListener* listener);
    void UnregisterListener(IFlowListener* listener);
    const std::vector<IFlowListener*>& listeners() const { return m_Listeners; }

    void RaiseOnActive();
    void RaiseOnActiveWithData(const std::any& data);
    void RaiseOnRelease(bool isReleaseImmediately);

    virtual Info GetInfo() const;

protected:
    // Callbacks, then each listener present when the raise began (stopping when the list shrank).
    template <class... Args, class... A>
    void Raise(const char* name, const engine::Event<Args...>& event,
               void (IFlowListener::*operation)(Args...), const A&... args) {
        try {
            event.Raise(args...);
            const size_t count = m_Listeners.size();
            for (size_t i = 0; i < count && i < m_Listeners.size(); ++i)
                (m_Listeners[i]->*operation)(args...);
        } catch (const std::exception& e) {
            LogFailure(name, event, e);
        }
    }

    // Logs a failed raise: the event's name, its callbacks and the listeners.
    template <class... Args>
    void LogFailure(const char* name, const engine::Event<Args...>& event, const std::exception& e) const {
        std::string text = std::string(name) + ":\n";
        for (const auto& callback : event.Listeners())
            text += DescribeCallback(callback.label(), callback.targetObject(), callback.targetType());
        text += DescribeListeners();
        Fail(text, e);
    }

    static std::string DescribeCallback(const char* label, const engine::Object* target,
                                        const std::type_info* type);
    std::string DescribeListeners() const;
    static void Fail(const std::string& text, const std::exception& e);

    std::vector<IFlowListener*> m_Listeners;  // in registration order
};

}  // namespace Travion
