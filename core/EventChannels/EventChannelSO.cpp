/*
 * Turns channel listeners into readable lines and logs the ones that fail. A listener on a live
 * component is shown by its place in the object hierarchy, others by their type name.
 */
#include "core/EventChannels/EventChannelSO.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/log/Debug.h"

namespace core {
namespace {

std::string HierarchyPath(const engine::GameObject& go) {
    std::string path = go.name();
    // Climbs from parent to parent, putting each name in front: Button under Panel under Canvas
    // gives "Canvas/Panel/Button".
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

std::optional<std::string> EventChannelSO::GetFullPath(const engine::Object* component, const std::string& methodName) {
    const auto* c = dynamic_cast<const engine::Component*>(component);
    // The cast also turns a null object into null, so plain functions leave here and ListenerLine
    // uses its fallback.
    if (!c || c->IsDestroyed() || !c->gameObject()) return std::nullopt;
    return "    - " + HierarchyPath(*c->gameObject()) + " - " + methodName;
}

std::string EventChannelSO::ListenerLine(const engine::Object* object, const std::type_info* type, const char* label) {
    const std::string method = label ? label : "Invoke";
    if (auto path = GetFullPath(object, method)) return *path;
    return "    - " + (type ? engine::QualifiedTypeName(*type) : std::string("(function)")) + " - " + method;
}

// Logs two entries, the first naming the channel and the second carrying the exception's text,
// both tied to the channel object.
void LogChannelListenerFailure(const engine::Object& channel, std::string_view what) {
    engine::Debug::LogError("Exception in listener: " + channel.name(), &channel);
    engine::Debug::LogException(what, {}, &channel);
}

}  // namespace core
