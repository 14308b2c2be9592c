#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The knock-out start popup.
class PopupStartKnockOutElement final : public UIFlowElement {
public:
    // The home menu should check for this popup when its show animation ends; true at start. The race
    // logic sets it for every level it creates to whether that level is a knock-out level.
    static bool CheckShowPopup();
    static void SetCheckShowPopup(bool value);
};

}  // namespace Travion
