/*
 * Keeps the open UI elements in one list whose end is the top screen. New entries take their order
 * from the current top, and the back key goes to the class on top. Releasing everything walks a
 * copy of the list from its end, while a shared counter gathers the completions.
 */
#include "flow/Runtime/Components/UIElementsRuntimeManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/ResettableState.h"
#include "flow/Runtime/Commands/IReleaseCompleted.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Observer/FlowObservable.h"

namespace Travion {
namespace {

struct UiElementStack {
    std::vector<UIFlowElement*> stack;  // open UI elements, oldest first
};

std::vector<UIFlowElement*>& Stack() {
    return engine::ResettableState<UiElementStack>().stack;
}

// Counts the release reports of a release-all and calls back after the last one.
class ReleaseCount final : public IReleaseCompleted {
public:
    ReleaseCount(std::function<void()> onCompleted, int totalCount)
        : m_OnCompleted(std::move(onCompleted)), m_TotalCount(totalCount) {}

    void UnloadCompleted(bool /*isSuccess*/) override { Count(); }
    void Count() {
        // The callback runs on the report that reaches the total: with 3 entries, the first two
        // return here and the third goes on.
        if (++m_Current != m_TotalCount || !m_OnCompleted) return;
        auto completed = std::move(m_OnCompleted);
        m_OnCompleted = nullptr;
        completed();
    }

private:
    std::function<void()> m_OnCompleted;  // called once
    int m_TotalCount;                     // reports expected
    int m_Current = 0;                    // reports so far
};

}  // namespace

void UIElementsRuntimeManager::AddUserInterfaceElement(UIFlowElement* element) {
    // Computed before the push, or the element would be measured against its own old order.
    element->currentSortingOrder = GetSortingOrder();
    Stack().push_back(element);
}

int UIElementsRuntimeManager::GetSortingOrder() {
    const auto& stack = Stack();
    if (stack.empty()) return 0;
    const TravionManager* manager = TravionRuntimeController::Manager();
    // With orders 0, 5 and 10 and an offset of 5, the next is 15, and it stays 15 if the middle
    // entry is removed, as the top alone counts. Without a manager, a default-built one supplies
    // the offset.
    return stack.back()->currentSortingOrder +
           (manager ? manager->sortingOrderOffset : TravionManager().sortingOrderOffset);
}

const ElementType* UIElementsRuntimeManager::GetTopElement() {
    const auto& stack = Stack();
    return stack.empty() ? nullptr : stack.back()->elementType;
}

UIFlowElement* UIElementsRuntimeManager::GetElement(const ElementType* type) {
    const auto& stack = Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->elementType == type) return *it;
    return nullptr;
}

void UIElementsRuntimeManager::RemoveElement(UIFlowElement* element) {
    auto& stack = Stack();
    auto it = std::find(stack.begin(), stack.end(), element);
    if (it != stack.end()) stack.erase(it);
}

void UIElementsRuntimeManager::OnKeyBack() {
    const ElementType* top = GetTopElement();
    if (top) FlowObservable::UIEvent(*top)->RaiseOnKeyBack();
}

void UIElementsRuntimeManager::ReleaseAllElement(std::function<void()> onReleaseCompleted) {
    // The entries leave the stack as they are released; with nothing to release the call back is at once.
    const std::vector<UIFlowElement*> entries = Stack();
    if (entries.empty()) {
        if (onReleaseCompleted) onReleaseCompleted();
        return;
    }
    // The total is fixed before the loop because some entries report within it, and a total that
    // grew along the way could be reached too early.
    auto counter =
        std::make_shared<ReleaseCount>(std::move(onReleaseCompleted), static_cast<int>(entries.size()));
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        UIFlowElement* element = *it;
        // Raised while the entry is still on the stack and before its instance is hidden or
        // released.
        FlowObservable::UIEvent(*element->elementType)->RaiseOnRelease(true);
        RemoveElement(element);
        if (element->releaseMode == ElementReleaseMode::NONE_RELEASE) {
            // This mode keeps the instance for later and just hides it, so its report is counted
            // at once, with no unload to wait for.
            if (engine::GameObject* instance = element->runtimeInstance.Get()) instance->SetActive(false);
            counter->Count();
        } else {
            element->reference.ReleaseInstanceHandle(element->runtimeInstance.Get(), counter);
        }
    }
}

const std::vector<UIFlowElement*>& UIElementsRuntimeManager::elementsRuntime() {
    return Stack();
}

}  // namespace Travion
