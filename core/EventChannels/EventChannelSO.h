#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/log/Debug.h"

namespace core {

// Base of every channel asset.
class EventChannelSO : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    // "    - " + the component's object path (root first, "/"-joined) + " - " + the method name; none without
    // a component.
    static std::optional<std::string> GetFullPath(const engine::Object* component, const std::string& methodName);

protected:
    // One listing line per listener; none when nobody listens.
    template <class L>
    static std::optional<std::vector<std::string>> ListenerLines(const std::vector<L>& listeners) {
        if (listeners.empty()) return std::nullopt;
        std::vector<std::string> lines;
        for (const L& l : listeners) lines.push_back(ListenerLine(l.targetObject(), l.targetType(), l.label()));
        return lines;
    }

private:
    static std::string ListenerLine(const engine::Object* object, const std::type_info* type, const char* label);
};

// A channel whose event carries nothing. A failing listener is not caught.
class VoidEventChannelSO : public EventChannelSO {
public:
    using EventChannelSO::EventChannelSO;

    void RaiseEvent() { OnEventRaised.Raise(); }
    std::optional<std::vector<std::string>> GetEventsName() const { return ListenerLines(OnEventRaised.Listeners()); }

    engine::Event<> OnEventRaised;  // listeners in subscription order
};

// How a channel passes its value: small trivially copyable values as they are, others by reference.
template <class T>
using ChannelParam =
    std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 16, T, const T&>;

// A channel whose event carries one value. A failing listener is logged and ends that raise.
template <class T>
class ValueEventChannelSO : public EventChannelSO {
public:
    using Param = ChannelParam<T>;
    using EventChannelSO::EventChannelSO;

    void RaiseEvent(Param value) {
        try {
            OnEventRaised.Raise(value);
        } catch (const std::exception& e) {
            ReportFailure(e.what());
        } catch (...) {
            ReportFailure(engine::Debug::kUnknownException);
        }
    }
    std::optional<std::vector<std::string>> GetEventsName() const { return ListenerLines(OnEventRaised.Listeners()); }

    engine::Event<Param> OnEventRaised;  // listeners in subscription order

private:
    void ReportFailure(std::string_view what) const;
};

void LogChannelListenerFailure(const engine::Object& channel, std::string_view what);

template <class T>
void ValueEventChannelSO<T>::ReportFailure(std::string_view what) const {
    LogChannelListenerFailure(*this, what);
}

}  // namespace core
