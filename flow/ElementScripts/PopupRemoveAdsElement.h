#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The remove-ads offer. Its flags live for the process and are not saved.
class PopupRemoveAdsElement final : public UIFlowElement {
public:
    // The automatic offer is still armed; true at start.
    static bool IsForceShow();
    static void SetIsForceShow(bool value);
    // The next home or nitro menu show opens the offer; false at start.
    static bool IsShowInMainMenu();
    static void SetIsShowInMainMenu(bool value);

    // While armed: disarms the offer and asks the next menu show to open it; otherwise nothing.
    static void ForceShow();
    // Disarms the automatic offer (adverts were removed).
    static void DisableForceShow();
};

}  // namespace Travion
