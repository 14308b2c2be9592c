#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"

namespace dashboard {

// Any dashboard item with an optional keyboard shortcut, shown as a small key badge.
class KeyCodeElement : public engine::Component {
public:
    engine::Ref<engine::GameObject> keyCodeView;  // the badge
    engine::Ref<engine::Text> keyCodeText;        // the badge's text
    engine::KeyCode keyCode = engine::KeyCode::None;  // None: no shortcut

    // Keyboard mode only: stores the key; while active, None hides the badge and drops the shortcut,
    // another key shows its name ("Alpha" removed) and registers the shortcut.
    void SetKeyCode(engine::KeyCode key);
    // Puts this item's shortcut into the manager's list.
    virtual void Register() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dashboard
