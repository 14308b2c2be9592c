#pragma once

#include <functional>
#include <vector>

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The UI stack, bottom first: each pushed screen gets the top's sorting order plus the manager's offset.
class UIElementsRuntimeManager {
public:
    // Stamps the element's sorting order and pushes it on top.
    static void AddUserInterfaceElement(UIFlowElement* element);
    // 0 on an empty stack, else the top's order + the offset (5 by default).
    static int GetSortingOrder();
    // The class of the top entry, or none.
    static const ElementType* GetTopElement();
    // The entry of the class nearest the top, or none.
    static UIFlowElement* GetElement(const ElementType* type);
    // Removes the first equal entry from the bottom.
    static void RemoveElement(UIFlowElement* element);
    // Raises the back key on the top screen's event object.
    static void OnKeyBack();
    // Releases every screen, top down, without hide handshakes; calls back once all have reported.
    static void ReleaseAllElement(std::function<void()> onReleaseCompleted);
    static const std::vector<UIFlowElement*>& elementsRuntime();
};

}  // namespace Travion
