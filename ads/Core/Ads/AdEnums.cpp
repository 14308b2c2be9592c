#include "ads/Core/Ads/AdEnums.h"

namespace Morvik::Advertisement {

std::string_view EnumName(EAdFormat value) {
    switch (value) {
        case EAdFormat::None:
            return "None";
        case EAdFormat::Interstitial:
            return "Interstitial";
        case EAdFormat::RewardedVideo:
            return "RewardedVideo";
        case EAdFormat::Banner:
            return "Banner";
        case EAdFormat::AppOpen:
            return "AppOpen";
    }
    return {};
}

std::string_view EnumName(EAdProvider value) {
    switch (value) {
        case EAdProvider::Default:
            return "Default";
        case EAdProvider::MaxDefault:
            return "MaxDefault";
        case EAdProvider::MaxBidfloor:
            return "MaxBidfloor";
        case EAdProvider::Admob:
            return "Admob";
        case EAdProvider::MaxBidfloorSuper:
            return "MaxBidfloorSuper";
    }
    return {};
}

std::string_view EnumName(EAdPlatform value) {
    switch (value) {
        case EAdPlatform::Applovin:
            return "Applovin";
        case EAdPlatform::Admob:
            return "Admob";
    }
    return {};
}

}  // namespace Morvik::Advertisement
