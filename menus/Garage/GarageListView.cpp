/*
 * Fills one shared pool of cells with the items of the current tab, then sorts, places, selects
 * and scrolls them. A fill passes through BeginFill, the cell loop and EndFill, which hides the
 * spare cells and calls UpdateRect. UpdateSelect must follow a fill, because sorting changes the
 * order of the cells and scrolling reads their new positions. The order of the buttons vector is
 * the order on screen.
 */
#include "menus/Garage/GarageListView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "menus/Garage/ButtonVehicleOption.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/RemoteConfig/IGarageDefaultLayout.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"

namespace menus {
namespace {

constexpr float kBodyIconSize = 256.0f;
constexpr float kWheelIconSize = 256.0f;
constexpr float kLedIconSize = 205.0f;
constexpr float kColorIconSize = 145.0f;

}  // namespace

void GarageListView::Initialization(IButtonVehicleClick* click,
                                    std::function<state::VehicleBodyDataSO*()> getBody,
                                    state::IFinanceHandle* finance) {
    vehicleClick = click;
    currentBody = std::move(getBody);
    financeHandle = finance;
    const int32_t fallback = defaultLayout ? defaultLayout->GetDefaultLayout() : 0;
    type = static_cast<ViewType>(platform::PlayerPrefs::GetInt("GarageDefaultLayout", fallback));
}

state::VehicleBodyDataSO* GarageListView::GetGarageVehicleBody() const {
    // Cells reach this through a callback, so a change of tab alters their ownership test without
    // initialising them again.
    return currentTabView == GarageTabView::COLOR && currentBody ? currentBody() : nullptr;
}

void GarageListView::SetCount(int32_t value) {
    value = std::max(value, 0);
    // An equal count keeps the existing cells. Otherwise all of them are destroyed and rebuilt,
    // never resized in place.
    if (value == count) return;
    count = value;
    engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    // The content stays inactive from here until UpdateRect has placed the new cells.
    if (content) content->gameObject()->SetActive(false);
    for (ButtonVehicleOption* cell : buttons) engine::Object::Destroy(cell->gameObject());
    buttons.clear();
    // The selected cell was just destroyed, so the pointer must not outlive it.
    current = nullptr;
    if (!cellTemplate) return;
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* object = engine::Instantiate(cellTemplate, content);
        auto* cell = object->GetComponent<ButtonVehicleOption>();
        if (!cell) continue;
        cell->Initialization(
            vehicleClick, [this] { return GetGarageVehicleBody(); }, financeHandle);
        buttons.push_back(cell);
    }
}

bool GarageListView::BeginFill(GarageTabView tab, bool force) {
    // The tab starts as BODY, so the first body fill has to be forced or no cell would get data.
    if (!force && currentTabView == tab) return false;
    currentTabView = tab;
    return true;
}

void GarageListView::EndFill(int32_t used) {
    visibleCount = used;
    // Hiding comes before UpdateRect because the sort ranks hidden cells last. That leaves the
    // used cells in the first visibleCount places.
    for (size_t i = static_cast<size_t>(used); i < buttons.size(); ++i)
        buttons[i]->gameObject()->SetActive(false);
    UpdateRect();
}

template <class Item, class Name>
static int32_t FillCells(const std::vector<ButtonVehicleOption*>& cells, std::span<Item* const> items,
                         float iconSize, Name name) {
    // Items are dereferenced for their name and so must not be null. Items beyond the number of
    // cells are dropped, which keeps the returned count within the pool.
    int32_t used = 0;
    for (Item* item : items) {
        if (static_cast<size_t>(used) >= cells.size()) break;
        ButtonVehicleOption* cell = cells[static_cast<size_t>(used++)];
        cell->SetData(item, name(*item), iconSize, false);
        cell->gameObject()->SetActive(true);
    }
    return used;
}

void GarageListView::UpdateBodyData(std::span<state::VehicleBodyDataSO* const> items, bool force) {
    if (!BeginFill(GarageTabView::BODY, force)) return;
    EndFill(
        FillCells(buttons, items, kBodyIconSize,
                  [](const state::VehicleBodyDataSO& body) -> std::string_view { return body.bodyName; }));
}

void GarageListView::UpdateWheelData(std::span<state::VehicleWheelDataSO* const> items, bool force) {
    if (!BeginFill(GarageTabView::WHEEL, force)) return;
    EndFill(FillCells(buttons, items, kWheelIconSize, [](const auto&) { return std::string_view(); }));
}

void GarageListView::UpdateLedData(std::span<state::VehicleLedDataSO* const> items, bool force) {
    if (!BeginFill(GarageTabView::LED, force)) return;
    EndFill(FillCells(buttons, items, kLedIconSize, [](const auto&) { return std::string_view(); }));
}

void GarageListView::UpdateColorData(std::span<state::VehicleColorDataSO* const> colors,
                                     state::VehicleColorDataSO* special1, state::VehicleColorDataSO* special2,
                                     bool force) {
    if (!BeginFill(GarageTabView::COLOR, force)) return;
    std::vector<state::VehicleColorDataSO*> shown;
    // Special colours of the catalogue are skipped, so those of other bodies stay out and this
    // body's own are not listed a second time.
    for (state::VehicleColorDataSO* color : colors)
        if (color && !color->isSpecial) shown.push_back(color);
    for (state::VehicleColorDataSO* special : {special1, special2})
        if (special) shown.push_back(special);
    int32_t used = 0;
    for (state::VehicleColorDataSO* color : shown) {
        if (static_cast<size_t>(used) >= buttons.size()) break;
        ButtonVehicleOption* cell = buttons[static_cast<size_t>(used++)];
        cell->SetData(color, color->colorName, kColorIconSize, true);
        cell->gameObject()->SetActive(true);
    }
    EndFill(used);
}

void GarageListView::Sort() {
    std::vector<std::pair<int32_t, ButtonVehicleOption*>> ranked;
    ranked.reserve(buttons.size());
    // Each rank is read once before sorting. The stable sort keeps equal ranks in fill order:
    // ranks 5, -1000, 5 become -1000, 5, 5 with the two fives unswapped.
    for (ButtonVehicleOption* cell : buttons) ranked.emplace_back(cell->Rarity(), cell);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < ranked.size(); ++i) buttons[i] = ranked[i].second;
}

void GarageListView::UpdateRect() {
    const engine::Vector2 s = sizeDelta;
    const engine::Vector2 p = padding;
    Sort();
    contentWidth = safeView ? safeView->rect().width : 0.0f;
    engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
    if (content) content->gameObject()->SetActive(false);
    // With the default sizes, a width of 1080 gives (1080 - 30) / 330 = 3.18, so 3 columns. A zero
    // divisor gives a non-finite result and falls back to the minimum, and the cap keeps the cast
    // within int range.
    const float fits = std::floor((contentWidth - p.x) / (p.x + s.x));
    itemInRow = std::isfinite(fits) ? std::max(kMinItemInRow, static_cast<int32_t>(std::min(fits, 1.0e6f)))
                                    : kMinItemInRow;
    float cellWidth = s.x;
    if (currentTabView == GarageTabView::BODY && type == ViewType::LIST) {
        const auto n = static_cast<float>(itemInRow);
        // A list cell spans the whole grid row: 3 columns give 300 * 3 + 30 * 2 = 960. The grid
        // minimum is 3, so one item per row occurs only in this branch.
        cellWidth = s.x * n + p.x * (n - 1.0f);
        itemInRow = 1;
    }
    const bool isList = itemInRow == 1;
    // Division rounded up: 7 cells in rows of 3 give (7 + 2) / 3 = 3 rows, and a content height of
    // 30 + 3 * 350 = 1080.
    const int32_t rows = (visibleCount + itemInRow - 1) / itemInRow;
    if (content)
        content->SetSizeDelta({content->sizeDelta().x, p.y + static_cast<float>(rows) * (p.y + s.y)});
    const auto n = static_cast<float>(itemInRow);
    // Centres the row: at width 1080 three columns leave (1080 - 900 - 60) / 2 = 60. A list uses
    // the plain cell width here too, giving 390, so the pivot lands at 390 + 150 = 540, the
    // middle, and the wide cell is centred.
    const float left = (contentWidth - s.x * n - p.x * (n - 1.0f)) / 2.0f;
    for (size_t i = 0; i < buttons.size(); ++i) {
        ButtonVehicleOption* cell = buttons[i];
        cell->UpdateCellByType(isList, cellWidth, s.y);
        const auto column = static_cast<float>(static_cast<int32_t>(i) % itemInRow);
        const auto row = static_cast<float>(static_cast<int32_t>(i) / itemInRow);
        // The pivot lies a quarter of the height below the cell's top. Row 0 gets y = -(80 + 30) =
        // -110, which puts its top edge at -30, one padding down; row 1 gets -460.
        if (engine::RectTransform* rect = cell->RectTransform())
            rect->SetAnchoredPosition(
                {left + (s.x + p.x) * column + s.x / 2.0f, -(s.y / 4.0f + p.y + (p.y + s.y) * row)});
    }
    if (content) content->gameObject()->SetActive(true);
}

void GarageListView::UpdateSelect(const state::BaseVehicleDataSO* item, int32_t level) {
    current = nullptr;
    // Walking backwards leaves current at the first matching cell in screen order. Hidden cells
    // are skipped because they may still hold an item from an earlier fill.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        ButtonVehicleOption* cell = *it;
        if (!cell->gameObject()->activeSelf()) continue;
        cell->UpdatePrice(level);
        const bool selected = cell->IsSelected(item);
        cell->SetSelected(selected);
        if (selected) current = cell;
    }
    ScrollTo(current);
}

void GarageListView::ScrollTo(const ButtonVehicleOption* cell) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    const engine::RectTransform* rect = cell ? cell->RectTransform() : nullptr;
    const engine::RectTransform* content = scroll->content();
    const engine::RectTransform* viewport = scroll->viewport();
    const float range = content && viewport ? content->rect().height - viewport->rect().height : 0.0f;
    // Without a cell, or when the content fits the viewport, the list goes to its top, which also
    // avoids dividing by zero.
    if (!rect || range <= 0.0f) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    // Brings the cell's centre to the middle of the viewport. With content 1080 and viewport 800,
    // row 1 has its centre 80 + 460 = 540 down, so t = (540 - 400) / 280 = 0.5. Row 0 gives a
    // negative t and goes to the top, and row 2 exceeds 1 and is clamped to the bottom. The scroll
    // position counts from the bottom, hence 1 - t.
    const float t =
        (sizeDelta.y / 4.0f - rect->anchoredPosition().y - viewport->rect().height / 2.0f) / range;
    scroll->SetVerticalNormalizedPosition(t < 0.0f ? 1.0f : 1.0f - std::min(t, 1.0f));
}

void GarageListView::ChangeSelected(ButtonVehicleOption* next) {
    // The old cell is cleared first, so choosing the same cell again leaves it selected. A null
    // next just clears the selection.
    if (current) current->SetSelected(false);
    if (next) next->SetSelected(true);
    current = next;
}

void GarageListView::UpdateStar(const state::BaseVehicleDataSO* item) {
    for (ButtonVehicleOption* cell : buttons)
        if (cell->IsSelected(item)) cell->UpgradeStar();
}

ButtonVehicleOption* GarageListView::GetButtonTutorialTarget() const {
    // Reads the cells' own selected state, so UpdateSelect has to run before this.
    for (ButtonVehicleOption* cell : buttons)
        if (cell->IsUnlock() && !cell->IsSelected()) return cell;
    return nullptr;
}

}  // namespace menus
