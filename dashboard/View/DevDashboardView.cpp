/*
 * Keeps a tree of tabs, their layouts and the elements in them, built by copying templates. A
 * request goes through GetViewOfKind, which finds or creates the group's tab, then FindOrBuild,
 * which finds or creates the element in it; Unregister takes the same tree apart from the element
 * upwards. Lookups go through m_MenuDictionary, so a tab has to be entered and erased there along
 * with its object. Layouts do not watch their children, which is why UpdateContent follows the
 * changes made here.
 */
#include "dashboard/View/DevDashboardView.h"

#include <algorithm>

#include "dashboard/Manager/DashboardPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace dashboard {

namespace {

// Hidden at once, so layouts skip it before its destruction at the end of the frame.
void Discard(engine::GameObject* object) {
    object->SetActive(false);
    engine::Object::Destroy(object);
}

}  // namespace

void DevDashboardView::GenerateData() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(DashboardPrefs::ViewAlpha());
    m_MenuDictionary.clear();
    for (size_t i = 0; i < staticContent.size(); ++i)
        CreateMenu(staticContent[i], staticContent[i].name, i == 0, staticContent[i].keyCode);
    // Matches the tab opened by i == 0; OnMenuClick ignores the id held here, as its tab already
    // shows.
    if (!staticContent.empty()) m_CurrentID = staticContent.front().name;
}

DashboardMenuElement* DevDashboardView::CreateMenu(const StaticContent& content, const std::string& name, bool open,
                                                   engine::KeyCode key) {
    DevDashboardLayout* menus = menuContainer.Get();
    engine::Transform* layoutParent = content.containerLayout.Get();
    if (!menus || !layoutParent || !content.menuTemplate || !content.layoutTemplate) {
        engine::Debug::LogError("Dashboard: the menu \"" + name + "\" has no template.");
        return nullptr;
    }
    engine::GameObject* tabObject = engine::Instantiate(content.menuTemplate, menus->transform());
    auto* tab = tabObject->GetComponent<DashboardMenuElement>();
    engine::GameObject* layoutObject = engine::Instantiate(content.layoutTemplate, layoutParent);
    auto* layout = layoutObject->GetComponent<DevDashboardLayout>();
    // Both copies exist by now, so both are destroyed; nothing has been entered in the dictionary
    // yet.
    if (!tab || !layout) {
        engine::Debug::LogError("Dashboard: the menu \"" + name + "\" has no template.");
        engine::Object::Destroy(tabObject);
        engine::Object::Destroy(layoutObject);
        return nullptr;
    }
    menus->UpdateContent();
    tab->currentLayout = layout;
    if (key != engine::KeyCode::None) tab->SetKeyCode(key);
    tab->SetUp(this, name);
    m_MenuDictionary[name] = tab;
    tabObject->SetActive(true);
    tab->SetOpen(open);
    // Settings stays the last tab: one created after it pushes it to the end again, and since the
    // layout follows sibling order the tabs are then restacked. With Settings first and then a
    // group Audio, the order becomes Audio, Settings.
    if (name == kSettingsGroup) {
        m_SettingTransform = tab->transform();
    } else if (engine::Transform* settings = m_SettingTransform.Get()) {
        settings->SetAsLastSibling();
        menus->UpdateContent();
    }
    return tab;
}

DashboardMenuElement* DevDashboardView::Menu(const std::string& group) const {
    const auto found = m_MenuDictionary.find(group);
    return found == m_MenuDictionary.end() ? nullptr : found->second.Get();
}

BaseElementDashboard* DevDashboardView::GetViewOfKind(std::type_index kind, const std::string& id,
                                                      const std::string& group, engine::KeyCode key) {
    // The key counts only when the tab is created below; an existing tab keeps its own.
    if (DashboardMenuElement* tab = Menu(group)) return FindOrBuild(kind, id, *tab);
    if (staticContent.empty()) return nullptr;
    // A group made on request borrows the first static menu's templates and starts closed, so the
    // open tab does not change.
    DashboardMenuElement* tab = CreateMenu(staticContent.front(), group, false, key);
    if (!tab) return nullptr;
    BaseElementDashboard* element = FindOrBuild(kind, id, *tab);
    if (DevDashboardLayout* layouts = layoutContainer.Get()) layouts->UpdateContent();
    return element;
}

BaseElementDashboard* DevDashboardView::FindOrBuild(std::type_index kind, const std::string& id,
                                                    DashboardMenuElement& tab) {
    // The id alone decides: an element of another kind is returned as it is, and the cast in
    // GetView then turns it into null.
    if (BaseElementDashboard* existing = tab.Find(id)) return existing;
    return BuildElementOfKind(kind, id, tab.menuId, tab);
}

BaseElementDashboard* DevDashboardView::BuildElementOfKind(std::type_index kind, const std::string& id,
                                                           const std::string& group, DashboardMenuElement& parent) {
    DevDashboardLayout* layout = parent.currentLayout.Get();
    if (!layout) return nullptr;
    // Searched from the back, so of two templates for the same kind the one later in the list
    // wins.
    for (auto it = elementTemplate.rbegin(); it != elementTemplate.rend(); ++it) {
        if (it->kind != kind) continue;
        engine::GameObject* object = engine::Instantiate(it->prefab, layout->transform());
        auto* element = object->GetComponent<BaseElementDashboard>();
        if (!element) {
            engine::Object::Destroy(object);
            return nullptr;
        }
        object->SetActive(true);
        element->Register(id, group);
        parent.elements.emplace_back(element);
        // Runs after SetActive, because the layout skips inactive children.
        layout->UpdateContent();
        return element;
    }
    return nullptr;
}

void DevDashboardView::Unregister(const std::string& id, const std::string& group) {
    DashboardMenuElement* tab = Menu(group);
    if (!tab) return;
    auto& elements = tab->elements;
    const auto found = std::find_if(elements.begin(), elements.end(),
                                    [&](const engine::Ref<BaseElementDashboard>& e) { return e && e->id == id; });
    if (found == elements.end()) return;
    // The object lives on until the end of the frame; erasing its ref keeps Find from returning it
    // in the meantime.
    Discard((*found)->gameObject());
    elements.erase(found);
    if (DevDashboardLayout* layout = tab->currentLayout.Get()) layout->UpdateContent();
    if (!elements.empty() || group == kDefaultGroup) return;
    // Once erased, the group counts as unknown, so the next request for it creates a new tab
    // instead of filling the one being destroyed.
    m_MenuDictionary.erase(group);
    // The tab's layout lives under the layout container: it goes with the tab.
    if (DevDashboardLayout* layout = tab->currentLayout.Get()) Discard(layout->gameObject());
    Discard(tab->gameObject());
    if (DevDashboardLayout* menus = menuContainer.Get()) menus->UpdateContent();
}

void DevDashboardView::OnMenuClick(const std::string& id) {
    if (id == m_CurrentID) return;
    m_CurrentID = id;
    // Each tab is told its state, so the former one closes in the same pass; an id without a tab
    // closes them all.
    for (const auto& [name, tab] : m_MenuDictionary)
        if (tab) tab->SetOpen(name == id);
}

void DevDashboardView::OnAlphaChange(float value) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(value);
    DashboardPrefs::SetViewAlpha(value);
}

void DevDashboardView::EnableShield() {
    if (engine::GameObject* blocker = shield.Get()) blocker->SetActive(true);
}

void DevDashboardView::DisableShield() {
    if (engine::GameObject* blocker = shield.Get()) blocker->SetActive(false);
}

}  // namespace dashboard
