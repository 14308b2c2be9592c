#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace dashboard {

class DashboardManager;

// The miniature button on touch screens: shows the frame rate, can be dragged, opens the panel on a
// single tap; a double tap hides its icon instead.
class DevDashboardMainButton : public engine::Component,
                               public engine::IPointerClickHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    static constexpr float clickDelay = 0.2f;  // seconds of game time a second tap may follow

    engine::Ref<DashboardManager> dashboardManager;
    engine::Ref<engine::Text> FPS;
    engine::Ref<engine::Image> iconImage;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    engine::Routine IEClick();

    engine::Ref<engine::RectTransform> m_Canvas;         // the parent's rectangle
    engine::Ref<engine::RectTransform> m_RectTransform;  // own rectangle
    bool m_IgnoreClick = false;                          // while dragged
    bool m_ClickStarted = false;                         // a tap is pending
    engine::Coroutine m_ClickRoutine{};                  // the pending tap's wait
};

}  // namespace dashboard
