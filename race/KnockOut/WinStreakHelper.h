#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "state/Economic/EconomicContent.h"

namespace race {

// The win-streak bar's info bubbles: how the bar works, and what a closed chest holds.
class WinStreakHelper : public engine::Component {
public:
    static constexpr engine::Vector2 kTutorialOffset{60.0f, 30.0f};
    static constexpr engine::Vector2 kInfoOffset{70.0f, 45.0f};

    void ShowTutorial();
    void ShowInfoCheck(engine::GameObject* chest, std::span<const state::EconomicContent> contents);
    // One item: its part alone (cash or item); two: cash from the first, the item from the second.
    void SetUpContent(std::span<const state::EconomicContent> contents);

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::RectTransform> contentTutorial;
    engine::Ref<engine::RectTransform> contentInfo;
    engine::Ref<engine::Image> cashIcon;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> amountCash;
    engine::Ref<engine::Text> amountItem;
    engine::Ref<engine::Sprite> iconNitroSprite;
    engine::Ref<engine::Sprite> iconShieldSprite;

private:
    // Moves a bubble onto a world position, then by an offset in anchored units.
    static void Place(engine::RectTransform* bubble, engine::Vector3 position, engine::Vector2 offset);
    void ShowCash(bool shown, int32_t amount);
    void ShowItem(bool shown, const state::EconomicContent* item);
};

}  // namespace race
