#pragma once

#include <memory>

#include "state/GameInfo/StarterPackData.h"

namespace state {

// The starter-pack offer and the remove-ads offer as the home screen and the store see them.
class IStarterPackController {
public:
    virtual ~IStarterPackController() = default;
    // The running offer not yet bought, or none.
    virtual std::shared_ptr<StarterPackData> GetStarterPackData() = 0;
    // Starts an offer ending one day from now (local time).
    virtual std::shared_ptr<StarterPackData> CreateNewPack() = 0;
    // The pack was bought.
    virtual void PriceStarterPack() = 0;
    // The remove-ads offer may be sold.
    virtual bool IsEnableRemoveAds() const = 0;
};

}  // namespace state
