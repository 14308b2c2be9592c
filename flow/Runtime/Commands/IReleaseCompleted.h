#pragma once

namespace Travion {

// Told when an element's instance or scene has been released.
class IReleaseCompleted {
public:
    virtual ~IReleaseCompleted() = default;
    virtual void UnloadCompleted(bool isSuccess) = 0;
};

}  // namespace Travion
