#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The quit confirmation.
class PopupQuitGameElement final : public UIFlowElement {
public:
    // Quits the application (bound in the editor to the popup's button).
    void OnClick_QuitGame();
};

}  // namespace Travion
