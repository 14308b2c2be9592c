#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/Garage/GarageTabView.h"

namespace state {
class BaseVehicleDataSO;
class IFinanceHandle;
class IGarageDefaultLayout;
class VehicleBodyDataSO;
class VehicleColorDataSO;
class VehicleLedDataSO;
class VehicleWheelDataSO;
}  // namespace state

namespace menus {

class ButtonVehicleOption;
class IButtonVehicleClick;

// The garage's scrolling cells: one set of cells reused by every tab, laid out as a grid, or for bodies
// optionally as a list of one wide cell per row, owned items first.
class GarageListView : public engine::Component {
public:
    enum class ViewType : int32_t { GRID = 0, LIST = 1 };

    static constexpr int32_t kMinItemInRow = 3;

    // The layout comes from the preference "GarageDefaultLayout", by default the remote one.
    void Initialization(IButtonVehicleClick* click, std::function<state::VehicleBodyDataSO*()> getBody,
                        state::IFinanceHandle* finance);
    int32_t Count() const { return count; }
    // A new value builds that many cells.
    void SetCount(int32_t value);

    void UpdateBodyData(std::span<state::VehicleBodyDataSO* const> items, bool force);
    void UpdateWheelData(std::span<state::VehicleWheelDataSO* const> items, bool force);
    void UpdateLedData(std::span<state::VehicleLedDataSO* const> items, bool force);
    // The non-special colours in catalogue order, then the body's two special ones when set.
    void UpdateColorData(std::span<state::VehicleColorDataSO* const> colors,
                         state::VehicleColorDataSO* special1, state::VehicleColorDataSO* special2,
                         bool force);
    void UpdateSelect(const state::BaseVehicleDataSO* item, int32_t level);
    void ChangeSelected(ButtonVehicleOption* next);
    void UpdateRect();
    void UpdateStar(const state::BaseVehicleDataSO* item);
    // The first owned cell that is not selected, in the current order; none when there is none.
    ButtonVehicleOption* GetButtonTutorialTarget() const;

    GarageTabView CurrentTabView() const { return currentTabView; }
    ViewType Type() const { return type; }
    int32_t VisibleCount() const { return visibleCount; }
    int32_t ItemInRow() const { return itemInRow; }
    const std::vector<ButtonVehicleOption*>& Buttons() const { return buttons; }
    // The garage body while colours are shown (they are owned per body), none otherwise.
    state::VehicleBodyDataSO* GetGarageVehicleBody() const;

    // ------------------------------------------------------------------ set in the template
    state::IGarageDefaultLayout* defaultLayout = nullptr;
    engine::Ref<engine::RectTransform> safeView;  // its width is the content width
    engine::Prefab cellTemplate;                  // pivot (0.5, 0.75)
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector2 sizeDelta{300, 320};  // a cell
    engine::Vector2 padding{30, 30};      // gaps between cells and at the edges

private:
    // Fills the cells from the items; false when the tab was current and nothing is forced.
    bool BeginFill(GarageTabView tab, bool force);
    void EndFill(int32_t used);
    void Sort();
    void ScrollTo(const ButtonVehicleOption* cell);

    ViewType type = ViewType::GRID;
    std::vector<ButtonVehicleOption*> buttons;  // the cells, in the current order
    int32_t count = 0;                          // cells built
    int32_t visibleCount = 0;                   // cells in use for the current tab
    int32_t itemInRow = 0;
    float contentWidth = 0.0f;
    IButtonVehicleClick* vehicleClick = nullptr;
    std::function<state::VehicleBodyDataSO*()> currentBody;  // the garage body
    GarageTabView currentTabView = GarageTabView::BODY;
    ButtonVehicleOption* current = nullptr;  // the selected cell
    state::IFinanceHandle* financeHandle = nullptr;
};

}  // namespace menus
