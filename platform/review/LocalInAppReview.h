#pragma once

#include "platform/review/IInAppReview.h"

namespace platform {

// No store on this machine: the request succeeds and the launch writes a log line.
class LocalInAppReview final : public IInAppReview {
public:
    void RequestReview(std::function<void(bool success)> onDone) override;
    void LaunchReview(std::function<void(bool success)> onDone) override;

private:
    bool m_Requested = false;  // a request came first
};

}  // namespace platform
