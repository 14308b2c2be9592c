#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik::Advertisement {

// The network B placement ids that bid through the mediation.
class IAdmobBiddingIdsProvider : public IGlobalService<IAdmobBiddingIdsProvider> {
public:
    virtual ~IAdmobBiddingIdsProvider() = default;
    virtual std::vector<std::string> Ids() = 0;
    virtual bool ContainsId(std::string_view id) = 0;
};

}  // namespace Morvik::Advertisement
