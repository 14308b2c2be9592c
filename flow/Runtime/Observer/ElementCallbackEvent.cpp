/*
 * Raises an element's events through the Raise template, giving it the name for the log, the event
 * whose callbacks run and the listener method to call. When a handler throws, the describe
 * functions build the text that reaches the error log through Fail. Listeners are held as raw
 * pointers, so each one must be unregistered before it is destroyed.
 */
#include "flow/Runtime/Observer/ElementCallbackEvent.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "flow/Runtime/Internal/ErrorHandle.h"

namespace Travion {

void ElementCallbackEvent::RegisterListener(IFlowListener* listener) {
    m_Listeners.push_back(listener);
}

void ElementCallbackEvent::UnregisterListener(IFlowListener* listener) {
    // A listener registered twice is still called once per raise after one removal. An unknown
    // pointer changes nothing.
    auto it = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (it != m_Listeners.end()) m_Listeners.erase(it);
}

void ElementCallbackEvent::RaiseOnActive() {
    Raise("OnActive", OnActive, &IFlowListener::OnActive);
}

void ElementCallbackEvent::RaiseOnActiveWithData(const std::any& data) {
    Raise("OnActiveWithData", OnActiveWithData, &IFlowListener::OnActiveWithData, data);
}

void ElementCallbackEvent::RaiseOnRelease(bool isReleaseImmediately) {
    Raise("OnRelease", OnRelease, &IFlowListener::OnRelease, isReleaseImmediately);
}

ElementCallbackEvent::Info ElementCallbackEvent::GetInfo() const {
    Info info;
    // Each negated Empty() is a bool that adds 0 or 1, so three callbacks on OnActive alone still
    // give 1.
    info.callbackCount = !OnActive.Empty() + !OnActiveWithData.Empty() + !OnRelease.Empty();
    info.listenerCount = static_cast<int>(m_Listeners.size());
    return info;
}

std::string ElementCallbackEvent::DescribeCallback(const char* label, const engine::Object* target,
                                                   const std::type_info* type) {
    const std::string operation = label ? label : "lambda";
    // An object's name is preferred to its type's name, and with neither the owner stays "null". A
    // callback with no label, target or type reads "Delegates: lambda/null".
    std::string owner = "null";
    if (target) {
        owner = target->name();
    } else if (type) {
        owner = engine::ShortTypeName(*type);
    }
    return fmt::format("Delegates: {0}/{1}\n", operation, owner);
}

std::string ElementCallbackEvent::DescribeListeners() const {
    std::string text;
    for (IFlowListener* listener : m_Listeners) {
        // A listener need not be a component, so this cast may give null. Such a listener, or a
        // component without a game object, is named by its dynamic type instead.
        const auto* component = dynamic_cast<const engine::Component*>(listener);
        const std::string name = component && component->gameObject()
                                     ? component->gameObject()->name()
                                     : engine::ShortTypeName(typeid(*listener));
        text += fmt::format("Listener: {0}", name);
    }
    return text;
}

void ElementCallbackEvent::Fail(const std::string& text, const std::exception& e) {
    ErrorHandle::LogException(e, text);
}

}  // namespace Travion
