#pragma once

#include "services/Core/Utility/EPlatform.h"

namespace Morvik {

class Utility {
public:
    // The platform the ad configurations branch on: always Android, whose ids they carry.
    static constexpr EPlatform Platform() { return EPlatform::Android; }
};

}  // namespace Morvik
