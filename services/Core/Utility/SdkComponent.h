#pragma once

#include "engine/core/Component.h"

namespace Morvik {

// A component initialised with an argument of type T.
template <class T>
class SdkComponent : public engine::Component {
public:
    virtual void Init(T argument) = 0;
};

}  // namespace Morvik
