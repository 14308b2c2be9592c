#pragma once

#include <functional>
#include <string>

#include "dashboard/Elements/DevDashboardElementDestroyTrigger.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"

namespace dashboard {

// One developer entry being described: its id (also its label), group, group shortcut, the callback
// that sets the element up and an optional object whose destruction removes the element.
template <class T>
class BuildContent {
public:
    std::string id;
    std::function<void(T*)> getter;               // receives the element, or none
    engine::Ref<engine::GameObject> bindObject;   // none: the element stays
    std::string groupName = DevDashboardView::kDefaultGroup;
    engine::KeyCode keyCode = engine::KeyCode::None;  // the group tab's shortcut, applied when it is created

    BuildContent& SetID(std::string elementId) {
        id = std::move(elementId);
        return *this;
    }
    BuildContent& SetGroup(std::string group) {
        groupName = std::move(group);
        return *this;
    }
    // Tab and Return are taken by the fields: they leave the key unset.
    BuildContent& SetGroupKeyCode(engine::KeyCode key) {
        if (key != engine::KeyCode::Tab && key != engine::KeyCode::Return) keyCode = key;
        return *this;
    }
    BuildContent& BuildAction(std::function<void(T*)> callback) {
        getter = std::move(callback);
        return *this;
    }
    BuildContent& BindTo(engine::GameObject* object) {
        bindObject = object;
        return *this;
    }
    // Asks the panel for the element, hands it (or none) to the callback, and ties it to the bound object.
    void Register() const {
        DevDashboardView* view = DashboardInstance::View();
        T* element = view ? view->GetView<T>(id, groupName, keyCode) : nullptr;
        if (getter) getter(element);
        if (engine::GameObject* object = bindObject.Get())
            object->AddComponent<DevDashboardElementDestroyTrigger>()->SetData(id, groupName);
    }
};

}  // namespace dashboard
