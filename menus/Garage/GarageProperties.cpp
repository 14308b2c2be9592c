/*
 * Fills the stats panel from a vehicle body: SetUp writes the name, places the stars after it and
 * draws three bars, while the single-stat updates redraw one bar after a change. A bar has two
 * fills measured against the same maximum, so the upgrade shows as the part reaching past the base
 * fill. The two effect methods move a shared effect object under the star or bar that changed and
 * switch it on. Widgets are tested before use, so an unset one only loses its own piece.
 */
#include "menus/Garage/GarageProperties.h"

#include <string>

#include "core/GameUtilities/GameConfig.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "engine/core/GameObject.h"
#include "state/Vehicle/VehicleBodyDataSO.h"

namespace menus {
namespace {

constexpr float kNameMargin = 20.0f;  // added to the name's width
constexpr float kNameHeight = 70.0f;
constexpr float kStarGap = 30.0f;  // from the name's end to the stars
constexpr engine::Vector2 kUpgradeEffectPosition{-88.9f, 0.0f};

float Fraction(int32_t value, float maximum) {
    return static_cast<float>(value) / maximum;
}

// The base and the gain are converted separately. With base 200 and value 230 the text is
// Convert(200), then a coloured "+" with Convert(30); a value at or below the base shows the base
// alone.
std::string ScoreText(int32_t base, int32_t value) {
    const int converted = core::SpeedUnitsUtility::Convert(base);
    if (value > base)
        return std::to_string(converted) + " <color=#FFD200>+" +
               std::to_string(core::SpeedUnitsUtility::Convert(value - base));
    return std::to_string(converted);
}

engine::Color StarColor(int32_t level, int32_t needed) {
    return level >= needed ? core::GameConfig::StarActiveColor : core::GameConfig::StarNormalColor;
}

// Without a parent the effect stays where it hangs, but it is still moved. The position comes
// after the reparenting because it is relative to the parent.
void MoveUnder(engine::RectTransform& effect, engine::Component* parent, engine::Vector2 position) {
    if (parent) effect.SetParent(parent->transform(), false);
    effect.SetAnchoredPosition(position);
}

}  // namespace

void GarageProperties::SetUp(const state::VehicleBodyDataSO* body, int32_t speed, int32_t acceleration,
                             int32_t handling) {
    if (!body) return;
    SetTitle(body);
    UpdateMaxSpeed(body, speed);
    UpdateAcceleration(body, acceleration);
    UpdateHandling(body, handling);
}

void GarageProperties::SetTitle(const state::VehicleBodyDataSO* body) {
    engine::Text* text = carName.Get();
    if (text) text->SetText(body->bodyName);
    // Measured after SetText, so it is the new name's width. A width of 200 gives a rectangle 220
    // wide and puts the stars 230 from the name's anchored x.
    const float width = text ? text->preferredWidth() : 0.0f;
    if (engine::RectTransform* name = carNameRect.Get()) {
        name->SetSizeDelta({width + kNameMargin, kNameHeight});
        if (engine::RectTransform* stars = starRect.Get())
            stars->SetAnchoredPosition(
                {name->anchoredPosition().x + width + kStarGap, name->anchoredPosition().y});
    }
    SetStars(body->BodyLevel());
}

// Level 1 lights neither star, level 2 the middle one, level 3 both.
void GarageProperties::SetStars(int32_t level) {
    if (engine::Image* star = midStar.Get()) star->SetColor(StarColor(level, 2));
    if (engine::Image* star = endStar.Get()) star->SetColor(StarColor(level, 3));
}

void GarageProperties::UpdateBar(GaragePropertiesElement& element, int32_t base, int32_t value,
                                 float maximum) {
    // For a speed of 228 over a base of 152 and a maximum of 304, this fill is 0.75 and the base
    // fill 0.5, leaving a quarter of the bar as the upgrade.
    if (engine::Image* fill = element.addFill.Get()) fill->SetFillAmount(Fraction(value, maximum));
    if (engine::Image* fill = element.baseFill.Get()) fill->SetFillAmount(Fraction(base, maximum));
    if (engine::Text* amount = element.amount.Get()) amount->SetText(ScoreText(base, value));
}

void GarageProperties::UpdateMaxSpeed(const state::VehicleBodyDataSO* body, int32_t value) {
    if (body) UpdateBar(elements[0], body->baseSpeed, value, kMaxSpeed);
}

void GarageProperties::UpdateAcceleration(const state::VehicleBodyDataSO* body, int32_t value) {
    if (body) UpdateBar(elements[1], body->baseAcceleration, value, kMaxAcceleration);
}

void GarageProperties::UpdateHandling(const state::VehicleBodyDataSO* body, int32_t value) {
    if (body) UpdateBar(elements[2], body->baseHandling, value, kMaxHandling);
}

void GarageProperties::UpdateStarWithAnimation(int32_t level) {
    SetStars(level);
    engine::RectTransform* effect = levelUpEffect.Get();
    if (!effect) return;
    // Any level other than 2 puts the effect on the end star.
    MoveUnder(*effect, level == 2 ? static_cast<engine::Component*>(midStar.Get()) : endStar.Get(), {0, 0});
    effect->gameObject()->SetActive(true);
}

void GarageProperties::ShowEffectUpgradeProperties(state::UpgradeType type) {
    engine::RectTransform* effect = upgradePropertiesEffect.Get();
    const auto index = static_cast<size_t>(type);
    // A type without a bar is ignored; its value is used directly as the index, so the enum and
    // the elements must keep the same order.
    if (!effect || index >= elements.size()) return;
    // Switched off first so that the activation below is a real off-to-on change even if the
    // effect is still active from the last upgrade.
    effect->gameObject()->SetActive(false);
    MoveUnder(*effect, elements[index].baseFill.Get(), kUpgradeEffectPosition);
    effect->gameObject()->SetActive(true);
}

}  // namespace menus
