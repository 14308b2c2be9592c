/*
 * Keeps an item's key badge and its entry in the manager's shortcut list in step. SetKeyCode is
 * the path for both. OnEnable replays the stored key through it and OnDisable takes the entry out,
 * so a key set while the item is inactive takes effect at the next enable.
 */
#include "dashboard/Elements/KeyCodeElement.h"

#include <string>

#include "dashboard/Manager/DashboardManager.h"
#include "engine/ui/RectTransform.h"

namespace dashboard {

namespace {

// Erases five characters where "Alpha" is found, so "Alpha1" gives "1"; other names pass
// unchanged.
std::string BadgeText(engine::KeyCode key) {
    std::string name(engine::KeyCodeName(key));
    if (const size_t at = name.find("Alpha"); at != std::string::npos) name.erase(at, 5);
    return name;
}

}  // namespace

void KeyCodeElement::SetKeyCode(engine::KeyCode key) {
    if (DashboardManager::dashboardType() == DashboardType::Touch) return;
    keyCode = key;
    if (!gameObject()->activeInHierarchy()) return;
    if (key == engine::KeyCode::None) {
        if (engine::GameObject* badge = keyCodeView.Get()) badge->SetActive(false);
        DashboardManager::UnregisterInput(gameObject());
        return;
    }
    if (engine::GameObject* badge = keyCodeView.Get()) badge->SetActive(true);
    if (engine::Text* text = keyCodeText.Get()) {
        text->SetText(BadgeText(key));
        // Fits the badge to its text: a 30-wide name gives 50, with the height kept.
        if (auto* rect = keyCodeView ? keyCodeView->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetSizeDelta({text->preferredWidth() + 20.0f, rect->sizeDelta().y});
    }
    Register();
}

void KeyCodeElement::OnEnable() { SetKeyCode(keyCode); }

void KeyCodeElement::OnDisable() { DashboardManager::UnregisterInput(gameObject()); }

}  // namespace dashboard
