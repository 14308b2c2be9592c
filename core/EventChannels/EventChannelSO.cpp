#include "core/EventChannels/EventChannelSO.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace core {
namespace {

std::string HierarchyPath(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// "ns::Type" as "ns.Type", the form the listings use.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

}  // namespace

std::optional<std::string> EventChannelSO::GetFullPath(const engine::Object* component, const std::string& methodName) {
    const auto* c = dynamic_cast<const engine::Component*>(component);
    if (!c || c->IsDestroyed() || !c->gameObject()) return std::nullopt;
    return "    - " + HierarchyPath(*c->gameObject()) + " - " + methodName;
}

std::string EventChannelSO::ListenerLine(const engine::Object* object, const std::type_info* type, const char* label) {
    const std::string method = label ? label : "Invoke";
    if (auto path = GetFullPath(object, method)) return *path;
    return "    - " + (type ? TypeName(*type) : std::string("(function)")) + " - " + method;
}

void LogChannelListenerFailure(const engine::Object& channel, const std::exception& e) {
    engine::Debug::LogError("Exception in listener: " + channel.name(), &channel);
    engine::Debug::LogException(e, &channel);
}

}  // namespace core
