#pragma once

#include "ads/Max/Common/IAdFullScreenShowingState.h"
#include "engine/core/LifeToken.h"

namespace Morvik::Advertisement::Max {

// Follows displayed and hidden callbacks of every unit; also sets AdStatic's flag.
class AdFullscreenShowingState : public IAdFullScreenShowingState {
public:
    AdFullscreenShowingState();
    bool IsShowing() const override { return m_IsShowing; }

private:
    void SetShowing(bool showing);

    bool m_IsShowing = false;                                  // an advert is displayed
    engine::LifeToken<AdFullscreenShowingState> m_Life{this};  // lets router callbacks outlive this object
};

}  // namespace Morvik::Advertisement::Max
