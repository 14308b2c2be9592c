/*
 * Keeps the call log and failure script that the fakes share. A fake passes each operation to
 * Call, acts on the answer, and hands asynchronous results to Deliver.
 */
#include "platform/fake/FakeService.h"

#include <algorithm>

#include "engine/core/MainThread.h"

namespace platform {

size_t FakeService::CallCount(std::string_view operation) const {
    // Failed calls are counted as well.
    return static_cast<size_t>(std::count_if(
        m_Calls.begin(), m_Calls.end(), [&](const FakeCall& call) { return call.operation == operation; }));
}

void FakeService::FailNext(std::string_view operation, int count) {
    auto it = m_FailNext.find(operation);
    if (it == m_FailNext.end()) it = m_FailNext.emplace(std::string(operation), 0).first;
    // Counts add up: FailNext with 2 and then 1 fails the next three calls.
    it->second += count;
}

void FakeService::SetFailing(std::string_view operation, bool failing) {
    auto it = m_Failing.find(operation);
    if (it == m_Failing.end()) it = m_Failing.emplace(std::string(operation), false).first;
    it->second = failing;
}

bool FakeService::Call(std::string operation, std::vector<std::string> args) const {
    bool fail = false;
    if (const auto it = m_Failing.find(operation); it != m_Failing.end()) fail = it->second;
    if (const auto it = m_FailNext.find(operation); it != m_FailNext.end() && it->second > 0) {
        // A scripted failure is used up even while SetFailing already makes the call fail.
        --it->second;
        fail = true;
    }
    // Comes last because the lookups above still need the name.
    m_Calls.push_back({std::move(operation), std::move(args)});
    return fail;
}

void FakeService::Deliver(std::function<void()> answer) const {
    if (m_Delivery == FakeDelivery::Never) return;
    if (m_Delivery == FakeDelivery::Immediately) {
        // Runs inside the caller's own call, before it returns.
        answer();
    } else {
        engine::MainThread::Post(std::move(answer));
    }
}

}  // namespace platform
