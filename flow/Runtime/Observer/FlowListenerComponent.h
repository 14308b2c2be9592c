#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "flow/Runtime/Internal/ErrorHandle.h"
#include "flow/Runtime/Observer/IFlowListener.h"

namespace Travion {

// Base of screen components that listen to their element; every operation is empty here.
class FlowListenerComponent : public engine::Component, public IFlowListener {
public:
    void OnActive() override {}
    void OnActiveWithData(const std::any& /*data*/) override {}
    void OnRelease(bool /*isReleaseImmediately*/) override {}
    void OnKeyBack() override {}
    void OnReFocus() override {}

    // The payload as the type a screen expects; none for an empty payload, and none with an error for
    // a payload of another type.
    template <class T>
    static std::optional<T> Convert(const std::any& data) {
        if (!data.has_value()) return std::nullopt;
        if (const T* value = std::any_cast<T>(&data)) return *value;
        ErrorHandle::LogError("Payload of type " + std::string(data.type().name()) + " is not " +
                              engine::ShortTypeName(typeid(T)));
        return std::nullopt;
    }
};

}  // namespace Travion
