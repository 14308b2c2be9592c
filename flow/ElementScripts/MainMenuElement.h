#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The home menu.
class MainMenuElement final : public UIFlowElement {
public:
    // Every home sub-view refreshes at its next show or re-focus (bound in the editor).
    void UpdateContent();
};

}  // namespace Travion
