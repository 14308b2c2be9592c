#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "dashboard/Elements/BaseElementDashboard.h"
#include "dashboard/View/DashboardMenuElement.h"
#include "dashboard/View/DevDashboardLayout.h"
#include "dashboard/View/StaticContent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace dashboard {

class DashboardManager;

// The panel: one tab per group with its stacked elements, created from the templates on first request.
class DevDashboardView : public engine::Component {
public:
    static constexpr const char* kDefaultGroup = "Default";
    static constexpr const char* kSettingsGroup = "Settings";

    std::vector<StaticContent> staticContent;       // the menus that exist from the start
    engine::Ref<DevDashboardLayout> menuContainer;  // holds the tabs
    engine::Ref<DevDashboardLayout> layoutContainer;  // holds the groups' layouts
    engine::Ref<DashboardManager> dashboardManager;
    engine::Ref<engine::Text> FPSText;
    std::vector<ElementTemplate> elementTemplate;  // one per element kind
    engine::Ref<engine::GameObject> shield;         // blocks the panel while a field is typed into
    engine::Ref<engine::CanvasGroup> canvasGroup;   // the panel's opacity

    // Builds the static menus, the first one open.
    void GenerateData();
    // The element of the group with this id, made from the template of kind T when missing; none when
    // the id holds another kind or no template of kind T exists.
    template <class T>
    T* GetView(const std::string& id, const std::string& group, engine::KeyCode key) {
        return dynamic_cast<T*>(GetViewOfKind(typeid(T), id, group, key));
    }
    template <class T>
    T* BuildElement(const std::string& id, const std::string& group, DashboardMenuElement& parent) {
        return dynamic_cast<T*>(BuildElementOfKind(typeid(T), id, group, parent));
    }
    // Removes the element; a group other than "Default" goes with its last element.
    void Unregister(const std::string& id, const std::string& group);
    void OnMenuClick(const std::string& id);
    // Sets and saves the panel's opacity.
    void OnAlphaChange(float value);
    void EnableShield();
    void DisableShield();

    const std::string& currentID() const { return m_CurrentID; }
    // The tab of a group, or none.
    DashboardMenuElement* Menu(const std::string& group) const;
    const std::map<std::string, engine::Ref<DashboardMenuElement>>& menuDictionary() const { return m_MenuDictionary; }

private:
    BaseElementDashboard* GetViewOfKind(std::type_index kind, const std::string& id, const std::string& group,
                                        engine::KeyCode key);
    BaseElementDashboard* BuildElementOfKind(std::type_index kind, const std::string& id, const std::string& group,
                                             DashboardMenuElement& parent);
    BaseElementDashboard* FindOrBuild(std::type_index kind, const std::string& id, DashboardMenuElement& tab);
    DashboardMenuElement* CreateMenu(const StaticContent& content, const std::string& name, bool open,
                                     engine::KeyCode key);

    std::map<std::string, engine::Ref<DashboardMenuElement>> m_MenuDictionary;  // by group name
    std::string m_CurrentID;                                                     // the open group
    engine::Ref<engine::Transform> m_SettingTransform;                           // the "Settings" tab
};

}  // namespace dashboard
