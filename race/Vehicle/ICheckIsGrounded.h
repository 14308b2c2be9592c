#pragma once

namespace race {

// Whether a car's wheels touch the ground; evaluated at most once per frame.
class ICheckIsGrounded {
public:
    virtual ~ICheckIsGrounded() = default;
    virtual bool IsGrounded() = 0;
};

}  // namespace race
