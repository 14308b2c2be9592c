#pragma once

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement::Max {

// Whether a network A full-screen advert (or an expanded banner) is displayed.
class IAdFullScreenShowingState : public IGlobalService<IAdFullScreenShowingState> {
public:
    virtual ~IAdFullScreenShowingState() = default;
    virtual bool IsShowing() const = 0;
};

}  // namespace Morvik::Advertisement::Max
