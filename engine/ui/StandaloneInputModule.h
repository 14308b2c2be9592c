#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventData.h"

namespace engine {

// The stock module: mouse buttons and touches become pointer events (enter, exit, down, up, click,
// drag, drop, scroll); Return submits and Escape cancels on the selected object.
class StandaloneInputModule : public BaseInputModule {
public:
    KeyCode submitKey() const { return m_SubmitKey; }
    void SetSubmitKey(KeyCode key) { m_SubmitKey = key; }
    KeyCode cancelKey() const { return m_CancelKey; }
    void SetCancelKey(KeyCode key) { m_CancelKey = key; }

    void Process(EventSystem& eventSystem) override;
    // The event data of a pointer that is down or hovering, or null.
    const PointerEventData* GetPointerData(int32_t pointerId) const;

    void OnDisable() override;

private:
    PointerEventData& Data(int32_t pointerId);
    void ProcessPointer(EventSystem& eventSystem, const PointerState& pointer);
    void ProcessPress(EventSystem& eventSystem, PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool isTouch);
    void ProcessDrag(EventSystem& eventSystem, PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void ProcessKeys(EventSystem& eventSystem);

    KeyCode m_SubmitKey = KeyCode::Return;                                      // submits the selection
    KeyCode m_CancelKey = KeyCode::Escape;                                      // cancels on the selection
    std::unordered_map<int32_t, std::unique_ptr<PointerEventData>> m_Pointers;  // by pointer id
    std::vector<RaycastResult> m_Hits;                                          // reused raycast buffer
    std::vector<PointerState> m_PointerStates;                                  // reused pointer list
};

}  // namespace engine
