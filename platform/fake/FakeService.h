#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One call made to a fake: the operation's name and its arguments as text.
struct FakeCall {
    std::string operation;
    std::vector<std::string> args;
    bool operator==(const FakeCall&) const = default;
};

// How a fake hands back its asynchronous answers.
enum class FakeDelivery { NextDrain, Immediately, Never };  // Never: the answer is dropped

// Shared part of the service fakes: records every call, fails the calls it is told to, and answers
// on the main thread (posted for the next drain by default, or at once).
class FakeService {
public:
    const std::vector<FakeCall>& Calls() const { return m_Calls; }
    size_t CallCount(std::string_view operation) const;
    void ClearCalls() { m_Calls.clear(); }

    // Scripts the coming calls of `operation`, one outcome per call (true = fail); later calls succeed.
    void FailNext(std::string_view operation, int count = 1);
    // Makes every call of `operation` fail until told otherwise.
    void SetFailing(std::string_view operation, bool failing);
    void SetDelivery(FakeDelivery delivery) { m_Delivery = delivery; }

protected:
    // Records the call and answers whether it should fail.
    bool Call(std::string operation, std::vector<std::string> args = {}) const;
    void Deliver(std::function<void()> answer) const;

private:
    mutable std::vector<FakeCall> m_Calls;                       // every call in order (queries too)
    mutable std::map<std::string, int, std::less<>> m_FailNext;  // scripted failures left per operation
    std::map<std::string, bool, std::less<>> m_Failing;          // operations that always fail
    FakeDelivery m_Delivery = FakeDelivery::NextDrain;           // when answers arrive
};

}  // namespace platform
