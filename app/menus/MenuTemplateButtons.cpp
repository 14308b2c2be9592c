/*
 * Assembles a clickable button from MenuUiKit pieces: a box, a panel on it, and a UIButton on the
 * same object that takes the panel as its image.
 */
#include "app/menus/MenuTemplateButtons.h"

#include "app/menus/MenuUiKit.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app::menus {

core::UIButton* MenuTemplateButtons::Add(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 anchor, engine::Vector2 size,
                                         const std::string& entry, std::function<void()> action) {
    engine::RectTransform* rect = MenuUiKit::Box(parent, name, anchor, size);
    engine::Image* image = MenuUiKit::Panel(*rect, MenuUiKit::kButton, true);
    auto* button = rect->gameObject()->AddComponent<core::UIButton>();
    button->SetImage(image);
    // Without an entry no child is made, leaving room for the caller's own labels.
    if (!entry.empty())
        MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*rect->gameObject(), "Label"), entry, 44.0f);
    // Calling an empty std::function throws std::bad_function_call, so none is added.
    if (action) button->onClick().Add(std::move(action));
    return button;
}

}  // namespace app::menus
