#pragma once

#include "engine/core/Component.h"

namespace race {

// The renew popup's content: its button opens the start popup, and the renew popup closes itself once it is
// on top again.
class PopupRenewKnockOutView : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // ------------------------------------------------------------------ bound in the template
    void OnClick();

    void ReleaseCanvas();

private:
};

}  // namespace race
