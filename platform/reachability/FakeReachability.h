#pragma once

#include "platform/fake/FakeService.h"
#include "platform/reachability/IReachability.h"

namespace platform {

// Answers what it is told; a failing call answers NotReachable.
class FakeReachability final : public IReachability, public FakeService {
public:
    void SetReachability(NetworkReachability value) { m_Value = value; }
    NetworkReachability InternetReachability() const override {
        return Call("InternetReachability") ? NetworkReachability::NotReachable : m_Value;
    }

private:
    NetworkReachability m_Value = NetworkReachability::ReachableViaLocalAreaNetwork;  // the answer
};

}  // namespace platform
